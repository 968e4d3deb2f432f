#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "receiver/sentences.h"
#include "receiver/sirf_chip.h"
#include "receiver/walk.h"

namespace wexa {

// A SiRF receiver on a pseudo-terminal. It starts plugged in and says nothing until told to, but
// always answers commands. Its sentences carry the device clock's time. Any thread may use it.
class SimulatedReceiver {
 public:
  // `link_path` becomes a link to the line: name it as a COM port in device.ini.
  explicit SimulatedReceiver(std::string link_path);
  ~SimulatedReceiver();

  const std::string& Path() const;

  // Unplugging breaks the line and removes the link; plugging in makes a new line under it.
  void Unplug();
  bool PlugIn();
  bool IsPluggedIn() const;

  // How often the port has been opened. What is sent before an opening is lost.
  int OpenCount() const;

  // VTG and GGA: one position, so exactly one fix once the program has read it.
  void SendFix(const SimulatedFix& fix);
  // GSA and a GSV cycle.
  void SendSky();
  // A second's whole output: GGA, GSA, GSV, RMC and VTG. Both of its positions may count as fixes.
  void SendEpoch(const SimulatedFix& fix);
  void SendRaw(std::string_view bytes);

  // Sends an epoch every `period_ms` of the host's time, each one second further along the walk.
  void StartWalking(Walk walk, int period_ms = 1000);
  void StopWalking();

  // A copy of the chip's state, and a way to change it.
  SirfChip Chip() const;
  void ChangeChip(const std::function<void(SirfChip&)>& change);

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace wexa
