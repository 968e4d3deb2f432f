// The commands that GpsPort sends to SiRF receivers.
#include <algorithm>

#include "core/text/format.h"
#include "gps/nmea_sentence.h"
#include "gps/port_command.h"
#include "gps/sirf_messages.h"
#include "platform/system/clock.h"
#include "platform/system/serial_port.h"

namespace wexa {
namespace {

constexpr int kOpenPauseMs = 100;
constexpr int kSwitchTimeoutMs = 3000;
constexpr int kPollTimeoutMs = 6000;
constexpr int kUnverifiedPauseMs = 300;
// Must reach far enough for kSirfStaticNavOffset, since PollStaticNav indexes the answer without a
// check of its own.
constexpr std::size_t kAnswerBytesAfterHeader = 20;
constexpr std::string_view kNmeaIsFlowing = "$GP";

// Seconds between sentences, by SiRF's numbers: GGA, GLL, GSA, GSV, RMC, VTG, MSS, 7, ZDA, 9.
constexpr std::array NmeaRateTable = {1, 0, 5, 5, 1, 1, 0, 0, 0, 0};

}  // namespace

bool GpsPort::SendBytes(std::string_view bytes) {
  const int count = static_cast<int>(bytes.size());
  // About ten bits cross the line for each byte, and the added 1 makes up for the integer
  // division: 50 bytes at 4800 baud get 50 * (2 + 1) + 100 = 250 ms.
  const int timeout_ms = count * (10'000 / CommandRate() + 1) + 100;
  const std::span data(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size());
  if (!PortHandle || !PortHandle->Write(data, timeout_ms)) return false;
  // Time for the bytes to cross the line, and for the receiver to digest them.
  SleepFor(count * 9000 / std::min(ReadRate(), CommandRate()) + 50);
  return true;
}

bool GpsPort::SendNmeaCommand(std::string_view text) { return SendBytes(WithChecksum(text)); }

bool GpsPort::SendSirfFrame(std::string_view payload) { return SendBytes(SirfFrame(payload)); }

// Gives the pattern and the `extra` bytes behind it.
std::optional<std::string> GpsPort::WaitForPattern(int timeout_ms, std::string_view pattern,
                                                   std::size_t extra) {
  const std::size_t wanted = pattern.size() + extra;
  const std::int64_t deadline = Ticks() + timeout_ms;
  std::string window;
  while (Ticks() < deadline) {
    char piece[256];
    window.append(piece, Receive(piece, sizeof piece, kPauseMs));
    const std::size_t start = window.find(pattern);
    // The pattern can arrive before the bytes behind it; then reading goes on until they are there
    // too.
    if (start != window.npos && start + wanted <= window.size())
      return window.substr(start, wanted);
    // Keeps just enough for a match that is split between two reads. One that still lacks bytes
    // survives the cut: with 10 wanted and a match at 6 in 12 bytes, two bytes go and it stands at
    // 4.
    if (window.size() > wanted) window.erase(0, window.size() - wanted);
  }
  return std::nullopt;
}

// On success the port stays open at the command rate, ready for the next command; on failure it is
// closed. Merely sending the command is not enough: the new protocol must be seen on the line.
bool GpsPort::SwitchProtocol(const Protocol& protocol) {
  ShowBusyBanner(protocol.switching_banner);
  if (!OpenPort(CommandRate())) return false;
  SleepFor(kOpenPauseMs);
  if (SendBytes(protocol.command)) {
    ShowBusyBanner(protocol.waiting_banner);
    if (WaitForPattern(kSwitchTimeoutMs, protocol.sign_of_life, 0)) return true;
  }
  ClosePort();
  return false;
}

bool GpsPort::SwitchToSirf() {
  return SwitchProtocol({L"Switching GPS into SIRF...", L"Waiting for SIRF answer...",
                         WithChecksum(Sprintf("$PSRF100,0,%d,8,1,0", CommandRate())),
                         kSirfFrameStart});
}

bool GpsPort::ReturnToNmea() {
  return SwitchProtocol({L"Switching GPS into NMEA...", L"Waiting for NMEA answer...",
                         SirfFrame(SirfSwitchToNmea(CommandRate())), kNmeaIsFlowing});
}

// Whatever went before, the receiver must not be left speaking binary.
bool GpsPort::RestoreNmea(bool succeeded) {
  // The caller's result comes last so that a failed command does not skip the way back. If the
  // switch itself fails, the port has been closed and is not opened again here.
  return ReturnToNmea() && OpenPort(ReadRate()) && succeeded;
}

// The receiver must already speak binary, so SwitchToSirf comes first. No value means that sending
// failed or that no answer came in time.
std::optional<int> GpsPort::PollStaticNav(std::wstring_view banner) {
  ShowBusyBanner(banner);
  if (!SendSirfFrame(SirfPollNavParams)) return std::nullopt;
  const auto answer = WaitForPattern(kPollTimeoutMs, kSirfNavParamsHeader, kAnswerBytesAfterHeader);
  if (!answer) return std::nullopt;
  return static_cast<signed char>((*answer)[kSirfStaticNavOffset]);
}

std::optional<int> GpsPort::AskForStaticNav() {
  return SwitchToSirf() ? PollStaticNav(L"Ask for StaticNav...") : std::nullopt;
}

bool GpsPort::UpdateStaticNav(bool on) {
  ShowBusyBanner(L"Updating  StaticNav...");
  if (!SendSirfFrame(on ? SirfStaticNavOn : SirfStaticNavOff)) return false;
  if (!GpsPortFlags.Has(VerifyStaticNav)) {
    // Without verification, success means only that the frame was sent.
    SleepFor(kUnverifiedPauseMs);
    return true;
  }
  const std::optional<int> setting = PollStaticNav(L"Verifying StaticNav...");
  // Any value but 0 counts as on; a missing answer counts as failure.
  return setting && (*setting != 0) == on;
}

bool GpsPort::SwitchToNmea() {
  // Holds the port's mutex until the return. The same thread cannot take it twice, so operations
  // that make a Command share the helpers above and must not call one another.
  const Command command(*this);
  return ReturnToNmea();
}

bool GpsPort::ResetNmeaRates() {
  const Command command(*this);
  if (!ReturnToNmea()) return false;
  ShowBusyBanner(L"Initialization of NMEA...");
  if (!OpenPort(CommandRate())) return false;
  SleepFor(kOpenPauseMs);
  bool sent = true;
  for (std::size_t message = 0; sent && message < NmeaRateTable.size(); ++message) {
    // The index in the table is the message number: entry 2, with a period of 5, is sent as
    // "$PSRF103,02,00,05,01" and its checksum. The first failed send ends the loop.
    sent = SendNmeaCommand(Sprintf("$PSRF103,%02d,00,%02d,01", message, NmeaRateTable[message]));
  }
  ClosePort();
  return sent;
}

bool GpsPort::QueryStaticNav(int& state) {
  const Command command(*this);
  const std::optional<int> setting = AskForStaticNav();
  // Gives 0 or 1, or -1 without an answer. It is set before the way back to NMEA, so it can hold a
  // good answer even when the result is false.
  state = setting ? *setting & 1 : -1;
  return RestoreNmea(setting.has_value());
}

bool GpsPort::SetStaticNav(bool on) {
  const Command command(*this);
  return RestoreNmea(SwitchToSirf() && UpdateStaticNav(on));
}

bool GpsPort::SaveAndSetStaticNav(int& saved, bool on) {
  const Command command(*this);
  const std::optional<int> setting = AskForStaticNav();
  saved = setting.value_or(-1);
  // Without an answer there is nothing saved, so the setting is left untouched and only NMEA is
  // restored.
  return RestoreNmea(setting && UpdateStaticNav(on));
}

}  // namespace wexa
