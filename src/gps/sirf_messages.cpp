#include "gps/sirf_messages.h"

#include <cstdint>

namespace wexa {
namespace {

constexpr std::uint8_t kSwitchToNmeaHead[] = {
    0x81, 0,  // message, mode; then each sentence's period in seconds and its checksum flag
    1,    1,  // GGA
    0,    1,  // GLL
    5,    1,  // GSA
    5,    1,  // GSV
    1,    1,  // RMC
    1,    1,  // VTG
    0,    1,  // MSS
    0,    0,  // reserved
    0,    1,  // ZDA
    0,    0,  // reserved
};

// The low 16 bits, high byte first.
std::string Word(std::size_t value) {
  return {static_cast<char>(value >> 8), static_cast<char>(value)};
}

}  // namespace

std::string SirfSwitchToNmea(int baud) {
  return std::string(std::begin(kSwitchToNmeaHead), std::end(kSwitchToNmeaHead)) + Word(baud);
}

std::string SirfFrame(std::string_view payload) {
  std::size_t checksum = 0;
  for (const char byte : payload) checksum += static_cast<std::uint8_t>(byte);
  std::string frame(kSirfFrameStart);
  return frame.append(Word(payload.size()))
      .append(payload)
      .append(Word(checksum))
      .append(kSirfFrameEnd);
}

}  // namespace wexa
