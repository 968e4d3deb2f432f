/*
 * Answers questions about ports from the device settings, where a port's number is its index in
 * the array for its kind. ListPortDrivers reports what is configured without touching a device,
 * while ReadGpsDriverSettings tests which ports are usable now.
 */
#include "platform/system/port_registry.h"

#include "platform/system/device_settings.h"
#include "platform/system/stream_port.h"
#include "platform/system/utf8.h"

namespace wexa {
namespace {

std::wstring PortName(const wchar_t* kind, int number) {
  return kind + std::to_wstring(number) + L':';
}

}  // namespace

std::vector<PortDriver> ListPortDrivers() {
  const DeviceSettings& settings = GetDeviceSettings();
  std::vector<PortDriver> drivers;
  for (int number = 0; number < kPortsPerKind; ++number) {
    std::string_view device = settings.com_ports[number];
    if (device.empty()) continue;
    // "/dev/ttyACM0" becomes "ttyACM0"; without a slash, npos + 1 wraps to 0 and the name stays
    // whole.
    device.remove_prefix(device.rfind('/') + 1);
    drivers.push_back({PortName(L"COM", number), FromUtf8(device)});
  }
  for (int number = 0; number < kPortsPerKind; ++number) {
    const std::string& address = settings.gpd_ports[number];
    if (!address.empty())
      drivers.push_back({PortName(L"GPD", number), L"gpsd " + FromUtf8(address)});
  }
  return drivers;
}

GpsDriverSettings ReadGpsDriverSettings() {
  const DeviceSettings& settings = GetDeviceSettings();
  GpsDriverSettings driver;
  for (int number = 0; number < kPortsPerKind; ++number) {
    const std::string& device = settings.com_ports[number];
    // An unconfigured port has an empty path, for which access fails.
    if (driver.receiver_port.empty() && access(device.c_str(), F_OK) == 0) {
      driver.receiver_port = PortName(L"COM", number);
      driver.baud = ReadSerialLineRate(device);
    }
    const std::string& address = settings.gpd_ports[number];
    // The probe comes last because it connects and may wait; once a port is found, no further
    // server is tried.
    if (driver.multiplexer_port.empty() && !address.empty() && IsGpsdListening(address)) {
      driver.multiplexer_port = PortName(L"GPD", number);
    }
  }
  return driver;
}

}  // namespace wexa
