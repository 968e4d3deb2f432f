/*
 * Feeds AddressResultList::ParseReply built XML replies and checks which results it keeps.
 */
#include "app/screens/addresses/geocoder.h"

#include <gmock/gmock.h>

#include "core/text/format.h"

namespace wexa {
namespace {

std::wstring Result(std::wstring_view latitude, std::wstring_view longitude,
                    std::wstring_view city) {
  return Sprintf(
      L"<result precision=\"other\"><latitude>%s</latitude><longitude>%s</longitude>"
      L"<city>%s</city></result>",
      latitude, longitude, city);
}

TEST(GeocoderReply, DropsUnusableResultsAndEndsAtAnIncompleteOne) {
  AddressResultList list;
  EXPECT_EQ(list.ParseReply(Result(L"1", L"2", L"Old")), 1);
  // The zip result lacks its longitude and ends the reading, so "Late" is never reached. Before
  // it, only Sydney has a city and a valid position; its line break is removed. "Old" is gone,
  // because each reply replaces the list.
  const std::wstring reply =
      Result(L"nan", L"2", L"No number") + Result(L"91", L"2", L"Too far north") +
      Result(L"1", L"-181", L"Too far west") + Result(L"1", L"2", L"") +
      Result(L"-33.5", L"151", L"Syd\r\nney") +
      L"<result precision=\"zip\"><latitude>1</latitude></result>" + Result(L"1", L"2", L"Late");

  ASSERT_EQ(list.ParseReply(reply), 1);
  EXPECT_EQ(list.Results[0]->Name, L"Sydney");
  EXPECT_EQ(list.Results[0]->Latitude, -33.5);
  EXPECT_EQ(list.Results[0]->ZoomScale, 0);
}

}  // namespace
}  // namespace wexa
