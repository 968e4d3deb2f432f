/*
 * Builds a geocoding request from the newest entry of each address history, sends it, and turns
 * the XML reply into a list of places. AskGeocoder returns the reply as text and ParseReply reads
 * it in a separate call. GeocoderUrl serves both the length check and the request, so the address
 * that was checked is the one that is sent.
 */
#include "app/screens/addresses/geocoder.h"

#include <cmath>
#include <memory>

#include "core/globals/screen_factor.h"
#include "core/text/format.h"
#include "core/text/numbers.h"
#include "core/text/strings.h"
#include "core/text/url.h"
#include "core/text/xml.h"
#include "platform/system/device_settings.h"
#include "platform/ui/screen.h"
#include "tiles/http_request.h"

namespace wexa {
namespace {

constexpr std::size_t kEncodedSize = 513;
constexpr std::size_t kReplySize = 4096;

struct Precision {
  std::wstring_view prefix;
  float scale_per_pixel;  // of the screen's diagonal
};

constexpr Precision kPrecisions[] = {
    {L"address", 21459.227f}, {L"street", 10729.613f}, {L"zip", 1072.9614f},
    {L"city", 1072.9614f},    {L"state", 10.729613f},  {L"coun", 4.2918453f},
};

// The first row whose prefix fits, in upper or lower case, decides, so "country" falls under
// "coun". On a diagonal of 1000 pixels "zip" gives about 1,072,961. An unknown word gives 0, which
// leaves the map's zoom alone.
float ZoomScaleFor(std::wstring_view word) {
  for (const Precision& precision : kPrecisions) {
    if (StartsWithNoCase(word, precision.prefix)) {
      return precision.scale_per_pixel * static_cast<float>(ScreenDiagonal);
    }
  }
  return 0;
}

// Joins the parts that are present and not empty, as in "Main Street 1 ,Springfield". If all three
// are missing the text is empty, and ParseReply leaves the result out.
std::wstring AddressText(std::wstring_view result) {
  std::wstring text;
  for (const std::wstring_view tag : {L"address", L"city", L"state"}) {
    const std::optional<XmlElement> part = ExtractXmlElement(result, tag);
    if (!part || part->content.empty()) continue;
    text += (text.empty() ? L"" : L" ,") + part->content;
  }
  return CopyWide(text, kNameSize);
}

// Gives nothing for text without a number or a value beyond the limit: with 90, a latitude of -90
// passes and 90.5 does not.
std::optional<double> DegreesWithin(const XmlElement& element, double limit) {
  const std::optional<double> degrees = ScanDouble(element.content);
  return degrees && std::abs(*degrees) <= limit ? degrees : std::nullopt;
}

std::wstring OptionalParameter(std::wstring_view key, std::wstring_view value) {
  return value.empty() ? L"" : std::wstring(key) + UrlEncode(value, kEncodedSize);
}

std::wstring GeocoderUrl(const AddressHistories& address) {
  const DeviceSettings& settings = GetDeviceSettings();
  // The country is sent in the state parameter of each request, while an empty city or street
  // drops its parameter altogether.
  return Sprintf(L"http://%s/MapsService/V1/geocode?appid=%s&state=%s%s%s", settings.geocoder_host,
                 settings.geocoder_app_id, UrlEncode(address.Country.front(), kEncodedSize),
                 OptionalParameter(L"&city=", address.City.front()),
                 OptionalParameter(L"&street=", address.Street.front()));
}

}  // namespace

int AddressResultList::ParseReply(std::wstring reply) {
  Results.DeleteAll();
  std::erase_if(reply, [](wchar_t character) { return character < L' '; });
  std::wstring_view rest = reply;
  while (const auto element = ExtractXmlElement(rest, L"result", L"precision")) {
    const auto latitude = ExtractXmlElement(element->content, L"latitude");
    const auto longitude = ExtractXmlElement(element->content, L"longitude");
    // An element without precision, latitude or longitude ends the reading, and the results found
    // so far are kept.
    if (element->attribute.empty() || !latitude || !longitude) break;
    // Must come before the checks below, whose continue would otherwise find the same element
    // again and loop forever.
    rest.remove_prefix(element->resume_at);

    auto result = std::make_unique<AddressResult>();
    result->Name = AddressText(element->content);
    const std::optional<double> north = DegreesWithin(*latitude, 90);
    const std::optional<double> east = DegreesWithin(*longitude, 180);
    if (result->Name.empty() || !north || !east) continue;
    result->Latitude = *north;
    result->Longitude = *east;
    result->ZoomScale = ZoomScaleFor(element->attribute);
    Results.Add(std::move(result));
  }
  return Results.Count();
}

bool FitsGeocoderRequest(const AddressHistories& address) {
  return IsUsableUrl(GeocoderUrl(address));
}

std::optional<std::wstring> AskGeocoder(const AddressHistories& address) {
  const std::wstring url = GeocoderUrl(address);
  if (GetDeviceSettings().geocoder_host.empty() || !IsUsableUrl(url)) return std::nullopt;

  const WaitCursor wait;
  const HttpRequest request(url);
  if (!request.Succeeded()) return std::nullopt;
  return request.CopyText(kReplySize);
}

}  // namespace wexa
