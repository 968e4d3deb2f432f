#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wexa {

// "COM1: ttyACM0" and the like for every port, configured or not, by GpsPort's port number.
std::vector<std::wstring> EnumerateGpsPorts();

struct FoundGpsPort {
  int port_number = 0;
  std::optional<int> rate_index;  // into BaudRates
};

// Where a receiver is to be found now: gpsd if it answers, else a device that is plugged in.
std::optional<FoundGpsPort> ReadGpsIntermediateDriverPort();

// A receiver that is addressed at a new rate may be asked about its rate again.
void SetCommandRate(int rate_index);

}  // namespace wexa
