#pragma once

#include <optional>
#include <string>
#include <vector>

// What the device knows about its ports, answered from device.ini.
namespace wexa {

struct PortDriver {
  std::wstring port;           // L"COM1:", L"GPD0:"
  std::wstring friendly_name;  // L"ttyACM0", L"gpsd localhost:2947"
};

// Every configured port: COM before GPD, by number.
std::vector<PortDriver> ListPortDrivers();

struct GpsDriverSettings {
  std::wstring receiver_port;     // the first COM port whose device is plugged in; may be empty
  std::optional<int> baud;        // the rate that device is set to
  std::wstring multiplexer_port;  // the first GPD port whose gpsd answers; may be empty
};

// Where a receiver is to be found now. The multiplexer's port, if any, is the one to prefer.
GpsDriverSettings ReadGpsDriverSettings();

}  // namespace wexa
