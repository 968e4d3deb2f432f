/*
 * Turns a port name into an open port: the digit picks the entry in the device settings, and the
 * prefix picks a serial line or gpsd.
 */
#include "platform/system/serial_port.h"

#include "platform/system/device_settings.h"
#include "platform/system/stream_port.h"

namespace wexa {

std::unique_ptr<SerialPort> SerialPort::Open(std::wstring_view name, int baud) {
  // The length is tested first, which makes the indexing valid. L"COM7:" gives entry 7.
  if (name.size() != 5 || name[3] < L'0' || name[3] > L'9' || name[4] != L':') return nullptr;
  const auto number = static_cast<std::size_t>(name[3] - L'0');
  const DeviceSettings& settings = GetDeviceSettings();
  if (name.starts_with(L"COM")) return OpenSerialLine(settings.com_ports[number], baud);
  if (name.starts_with(L"GPD") && !settings.gpd_ports[number].empty()) {
    return OpenGpsd(settings.gpd_ports[number]);
  }
  return nullptr;
}

}  // namespace wexa
