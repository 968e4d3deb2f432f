#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace wexa {

enum class DeviceType { kPocketPc, kSmartphone };

inline constexpr std::wstring_view kDeviceIniPath = L"\\device.ini";
inline constexpr int kPortsPerKind = 10;
inline constexpr int kTileHostCount = 12;

// What device.ini, in the device folder, says about this device.
struct DeviceSettings {
  DeviceSettings();  // the defaults

  DeviceType type = DeviceType::kPocketPc;
  bool full_screen = false;  // fill the host's screen; the size below does not apply
  int screen_width = 480;
  int screen_height = 640;
  double scale = 0;  // pixels for one of a layout made for 240 x 320; 0: chosen by the display

  std::array<std::string, kPortsPerKind> com_ports;  // device nodes; empty: no such port
  std::array<std::string, kPortsPerKind> gpd_ports;  // gpsd's "host:port"

  std::array<std::wstring, kTileHostCount> tile_hosts;
  std::wstring template_update_host;  // empty: no update is tried
  std::wstring geocoder_host;
  std::wstring geocoder_app_id;
  std::wstring web_site;
};

// Read at the first call. Each bad line is named on stderr and its default used.
const DeviceSettings& GetDeviceSettings();

// Reads the file again. No other thread may be using the settings.
void ReloadDeviceSettings();

// Adds one text to `complaints` for each bad line.
DeviceSettings ParseDeviceSettings(std::string_view text, std::vector<std::string>& complaints);

// The commented file of a first start.
std::string_view DefaultDeviceIni();

}  // namespace wexa
