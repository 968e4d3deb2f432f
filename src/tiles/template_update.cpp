/*
 * Fetches a list of URL templates from the update server and hands the usable ones to
 * SetUrlTemplate. Each line is judged alone, so a bad one does not hinder the rest, and a transfer
 * that breaks off keeps what was already taken.
 */
#include "tiles/template_update.h"

#include <algorithm>

#include "core/text/format.h"
#include "core/text/numbers.h"
#include "platform/system/clock.h"
#include "platform/system/device_settings.h"
#include "tiles/tile_sources.h"

namespace wexa {
namespace {

constexpr std::wstring_view kLinePrefix = L"UrlVersion:";
// So long that a line which was cut no longer fits a template.
constexpr std::size_t kLineSize = 288;

// The server's number for each of our sources.
constexpr std::array<int, kTileSourceCount> kServerNumbers{0, 1, 2, 3, 12, 9, 10, 11, 6, 7, 8, 14};

const std::wstring& TemplateUpdateServer() { return GetDeviceSettings().template_update_host; }

void ReadUpdateLine(std::wstring_view line) {
  if (!line.starts_with(kLinePrefix)) return;
  line.remove_prefix(kLinePrefix.size());
  // "UrlVersion:12:" followed by a URL has server number 12, found at index 4, so it sets the
  // template of source 4. An unreadable number becomes -1, which is not in the table.
  const auto source = std::ranges::find(kServerNumbers, ScanInt(line).value_or(-1));
  // The search starts at 1 because the number needs at least one character. Only this first colon
  // separates; those within the URL stay in the text.
  const std::size_t colon = line.find(L':', 1);
  if (source == kServerNumbers.end() || colon == std::wstring_view::npos) return;

  const std::wstring_view text = line.substr(colon + 1);
  if (IsUsableUrl(text)) SetUrlTemplate(static_cast<int>(source - kServerNumbers.begin()), text);
}

}  // namespace

void FetchTemplateUpdate(const std::stop_token& abort) {
  if (TemplateUpdateServer().empty()) return;
  HttpRequest request(
      Sprintf(L"http://%s//Download/UrlVersion_v01?id=%d", TemplateUpdateServer(), Ticks()), abort);
  if (!request.Succeeded()) return;
  while (const auto line = request.ReadLine(kLineSize)) ReadUpdateLine(*line);
}

}  // namespace wexa
