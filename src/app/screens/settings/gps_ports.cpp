/*
 * Translates between port names and one running number that covers both kinds of port: the first
 * kPortsPerKind numbers are COM ports, the next are GPD ports. The list of ports and the search
 * for a receiver rely on the same numbering.
 */
#include "app/screens/settings/gps_ports.h"

#include "app/services.h"
#include "core/text/format.h"
#include "core/text/numbers.h"
#include "core/text/strings.h"
#include "platform/system/device_settings.h"
#include "platform/system/port_registry.h"

namespace wexa {
namespace {

// The order fixes the numbering; swapping the two would make existing port numbers mean other
// ports.
constexpr std::wstring_view kPortKinds[] = {L"COM", L"GPD"};

std::optional<int> PortNumberOf(std::wstring_view name) {
  int first_of_kind = 0;
  for (const std::wstring_view kind : kPortKinds) {
    if (StartsWithNoCase(name, kind)) {
      // GPD2 gives kPortsPerKind + 2. A missing or too large number ends as no port.
      const int number = ScanInt(name.substr(kind.size())).value_or(-1);
      if (number >= 0 && number < kPortsPerKind) return first_of_kind + number;
    }
    first_of_kind += kPortsPerKind;
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::wstring> EnumerateGpsPorts() {
  std::vector<std::wstring> names;
  for (const std::wstring_view kind : kPortKinds) {
    for (int number = 0; number < kPortsPerKind; ++number) {
      names.push_back(Sprintf(L"%s%d: ", kind, number));
    }
  }
  for (const PortDriver& driver : ListPortDrivers()) {
    // The names were added in the order of the port numbers, so the number serves as the index.
    if (const auto number = PortNumberOf(driver.port)) names[*number] += driver.friendly_name;
  }
  return names;
}

std::optional<FoundGpsPort> ReadGpsIntermediateDriverPort() {
  const GpsDriverSettings driver = ReadGpsDriverSettings();
  std::optional<int> number = PortNumberOf(driver.multiplexer_port);
  if (!number) number = PortNumberOf(driver.receiver_port);
  if (!number) return std::nullopt;
  return FoundGpsPort{*number, driver.baud ? FindBaudRateIndex(*driver.baud) : std::nullopt};
}

void SetCommandRate(int rate_index) {
  // The exchange stores the new index and returns the old one in a single step; the same rate
  // leaves the flag alone.
  if (ReceiverPort.CommandRateIndex.exchange(rate_index) != rate_index) {
    ReceiverPort.GpsPortFlags.Clear(RateQuestionAsked);
  }
}

}  // namespace wexa
