/*
 * Turns the text of device.ini into a DeviceSettings and keeps the process's one copy.
 * ParseDeviceSettings starts from the defaults and cuts the text into lines; ApplyLine tracks the
 * section and passes each key and value to that section's setter. A setter returns false without
 * changing anything when it refuses a line, which becomes a complaint, so the default or an
 * earlier good line stands. Where a key is repeated, the last good line wins.
 */
#include "platform/system/device_settings.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <optional>

#include "platform/system/device_folder.h"
#include "platform/system/host_names.h"
#include "platform/system/utf8.h"

namespace wexa {
namespace {

constexpr std::string_view kDefaultIni =
    R"(; The device that WexaVelmora runs on. This file is read at each start.

[device]
type = pocketpc          ; or smartphone, worked by keys alone
screen = 480x640         ; any WIDTHxHEIGHT from 176x220, or full
scale = auto             ; or how large all is drawn: 1 as on 240x320, 2 as on 480x640

[ports]
; COM0 to COM9 are serial devices; GPD0 to GPD9 are gpsd servers.
COM0 = /dev/ttyUSB0
COM1 = /dev/ttyACM0
COM2 = /dev/rfcomm0
GPD0 = localhost:2947

[services]
; Hosts of the map sources, tile_host_0 to tile_host_11. Choose a provider whose terms you accept.
tile_host_0 = tiles.invalid
template_update_host =   ; empty: no update of the sources' URL templates is tried
geocoder_host =          ; for the address search
geocoder_app_id =
web_site =               ; named in exported GPX files
)";

constexpr int kSmallestShortSide = 176;
constexpr int kSmallestLongSide = 220;
constexpr int kLargestSide = 8192;
constexpr double kSmallestScale = 0.5;
constexpr double kLargestScale = 16;

// Ties a key to the field it fills, so a further plain text setting needs only a row in the table
// below. Names there must be lower case, as keys are lowered before the search.
struct ServiceKey {
  std::string_view name;
  std::wstring DeviceSettings::*field;
};

constexpr ServiceKey kServiceKeys[] = {
    {"template_update_host", &DeviceSettings::template_update_host},
    {"geocoder_host", &DeviceSettings::geocoder_host},
    {"geocoder_app_id", &DeviceSettings::geocoder_app_id},
    {"web_site", &DeviceSettings::web_site},
};

// Text of blanks alone comes out empty: the first search finds nothing and removes it all, and the
// second yields npos, which plus 1 is 0. The '\r' lets files with Windows line ends through.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

std::string Lowered(std::string_view text) { return ToUtf8(FoldCase(FromUtf8(text))); }

// A comment starts the line or follows a blank, so a value may hold a ';'.
std::string_view WithoutComment(std::string_view line) {
  for (std::size_t i = 0; i < line.size(); ++i) {
    // The test of i == 0 comes first, as there is no character before it to look at. From "a;b ;c"
    // this leaves "a;b ".
    const bool after_blank = i == 0 || line[i - 1] == ' ' || line[i - 1] == '\t';
    if (after_blank && (line[i] == ';' || line[i] == '#')) return line.substr(0, i);
  }
  return line;
}

std::optional<int> WholeNumber(std::string_view text, int highest) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.begin(), text.end(), value);
  // The whole text must be the number: "3x", "" and "-1" are refused, and so is a number too large
  // for an int.
  if (error != std::errc() || end != text.end() || value < 0 || value > highest) return {};
  return value;
}

// The 3 of "com3".
std::optional<int> IndexAfter(std::string_view prefix, std::string_view key, int count) {
  if (!key.starts_with(prefix)) return std::nullopt;
  // With a count of 10 the highest index is 9, so "com10" gives nothing and the result can index
  // the array unchecked.
  return WholeNumber(key.substr(prefix.size()), count - 1);
}

bool SetScreen(DeviceSettings& settings, std::string_view value) {
  if (value == "full") {
    settings.full_screen = true;
    return true;
  }
  const std::size_t cross = value.find('x');
  if (cross == std::string_view::npos) return false;
  // A side that is not a number becomes 0, which the check of the shorter side then refuses.
  const int width = WholeNumber(value.substr(0, cross), kLargestSide).value_or(0);
  const int height = WholeNumber(value.substr(cross + 1), kLargestSide).value_or(0);
  // Comparing the shorter and the longer side accepts both orientations: 176x220 and 220x176 pass,
  // 200x200 fails on the longer side.
  if (std::min(width, height) < kSmallestShortSide) return false;
  if (std::max(width, height) < kSmallestLongSide) return false;
  settings.full_screen = false;
  settings.screen_width = width;
  settings.screen_height = height;
  return true;
}

bool SetScale(DeviceSettings& settings, std::string_view value) {
  if (value == "auto") {
    settings.scale = 0;
    return true;
  }
  double scale = 0;
  const auto [end, error] = std::from_chars(value.begin(), value.end(), scale);
  if (error != std::errc() || end != value.end()) return false;
  // Written as a negated range so that "nan", which from_chars accepts, is refused: each
  // comparison with it is false.
  if (!(scale >= kSmallestScale && scale <= kLargestScale)) return false;
  settings.scale = scale;
  return true;
}

bool SetDevice(DeviceSettings& settings, std::string_view key, std::string_view value) {
  if (key == "screen") return SetScreen(settings, value);
  if (key == "scale") return SetScale(settings, value);
  if (key != "type" || (value != "pocketpc" && value != "smartphone")) return false;
  settings.type = value == "smartphone" ? DeviceType::kSmartphone : DeviceType::kPocketPc;
  return true;
}

bool SetPort(DeviceSettings& settings, std::string_view key, std::string_view value) {
  // An empty value is stored as well, which is how the file removes a default port.
  if (const auto com = IndexAfter("com", key, kPortsPerKind)) {
    settings.com_ports[*com] = value;
  } else if (const auto gpd = IndexAfter("gpd", key, kPortsPerKind)) {
    settings.gpd_ports[*gpd] = value;
  } else {
    return false;
  }
  return true;
}

bool SetService(DeviceSettings& settings, std::string_view key, std::string_view value) {
  if (const auto source = IndexAfter("tile_host_", key, kTileHostCount)) {
    settings.tile_hosts[*source] = FromUtf8(value);
    return true;
  }
  const auto* service = std::ranges::find(kServiceKeys, key, &ServiceKey::name);
  if (service == std::end(kServiceKeys)) return false;
  settings.*service->field = FromUtf8(value);
  return true;
}

bool ApplyLine(DeviceSettings& settings, std::string& section, std::string_view line) {
  if (line.empty()) return true;
  if (line.starts_with('[')) {
    // An unknown section is remembered too, so the lines under it are refused rather than applied
    // to the section before.
    section = Lowered(line);
    return section == "[device]" || section == "[ports]" || section == "[services]";
  }
  const std::size_t equals = line.find('=');
  // Split at the first '=', so a value may contain more of them.
  if (equals == std::string_view::npos) return false;
  const std::string key = Lowered(Trimmed(line.substr(0, equals)));
  const std::string_view value = Trimmed(line.substr(equals + 1));
  // Device values are words and numbers, so their case is dropped; ports and services keep theirs,
  // since host paths depend on it.
  if (section == "[device]") return SetDevice(settings, key, Lowered(value));
  if (section == "[ports]") return SetPort(settings, key, value);
  return section == "[services]" && SetService(settings, key, value);
}

DeviceSettings LoadSettings() {
  const std::string path = ToHostPath(kDeviceIniPath);
  std::vector<std::string> complaints;
  DeviceSettings settings = ParseDeviceSettings(ReadHostText(path), complaints);
  for (const std::string& complaint : complaints) {
    std::fprintf(stderr, "%s: %s\n", path.c_str(), complaint.c_str());
  }
  return settings;
}

DeviceSettings& CurrentSettings() {
  // Loaded by the first caller; other threads that arrive meanwhile wait for the initialization to
  // finish.
  static DeviceSettings settings = LoadSettings();
  return settings;
}

}  // namespace

// These defaults hold when a line is absent or refused, and should agree with the text of
// kDefaultIni. The ports not listed stay empty.
DeviceSettings::DeviceSettings()
    : com_ports{"/dev/ttyUSB0", "/dev/ttyACM0", "/dev/rfcomm0"}, gpd_ports{"localhost:2947"} {
  tile_hosts.fill(L"tiles.invalid");
}

const DeviceSettings& GetDeviceSettings() { return CurrentSettings(); }

// Assigns into the same object, so references from GetDeviceSettings stay valid, but the strings
// they lead to change.
void ReloadDeviceSettings() { CurrentSettings() = LoadSettings(); }

DeviceSettings ParseDeviceSettings(std::string_view text, std::vector<std::string>& complaints) {
  DeviceSettings settings;
  std::string section;
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view whole_line = text.substr(0, text.find('\n'));
    // The minimum covers a last line without a newline, where size + 1 would go past the end.
    text.remove_prefix(std::min(whole_line.size() + 1, text.size()));
    const std::string_view line = Trimmed(WithoutComment(whole_line));
    if (!ApplyLine(settings, section, line)) {
      complaints.push_back("line " + std::to_string(number) + " ignored: " + std::string(line));
    }
  }
  return settings;
}

std::string_view DefaultDeviceIni() { return kDefaultIni; }

}  // namespace wexa
