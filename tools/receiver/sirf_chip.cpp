/*
 * Collects incoming bytes into one command at a time and obeys it when complete. Hear starts a
 * command at `$` or 0xA0, and that first byte decides whether ObeySentence or ObeyFrame looks at
 * it after each further byte. A command may be spread over several calls, as command_ keeps the
 * unfinished part.
 */
#include "receiver/sirf_chip.h"

#include <cstdint>
#include <numeric>
#include <utility>

#include "platform/system/clock.h"
#include "receiver/sentences.h"

namespace wexa {
namespace {

enum Message : std::uint8_t {
  kMeasuredNavigation = 2,
  kNavigationParameters = 19,
  kSwitchToNmea = 129,
  kSetStaticNavigation = 143,
  kPollNavigationParameters = 152,
};

constexpr std::size_t kMeasuredNavigationSize = 41;
constexpr std::size_t kNavigationParametersSize = 65;
constexpr std::size_t kStaticNavigationByte = 13;
constexpr std::size_t kHeadSize = 4;
constexpr std::size_t kTailSize = 4;

std::string Frame(std::string_view payload) {
  // The std::uint8_t parameter makes bytes from 0x80 up count as 128 to 255, not as negative
  // chars.
  const unsigned sum = std::accumulate(payload.begin(), payload.end(), 0U,
                                       [](unsigned total, std::uint8_t b) { return total + b; });
  std::string frame = {'\xA0', '\xA2', '\0', static_cast<char>(payload.size())};
  frame += payload;
  frame += {static_cast<char>(sum >> 8), static_cast<char>(sum), '\xB0', '\xB3'};
  return frame;
}

std::string BlankPayload(Message message, std::size_t size) {
  return static_cast<char>(message) + std::string(size - 1, '\0');
}

}  // namespace

std::string SirfChip::BinaryReport() {
  return Frame(BlankPayload(kMeasuredNavigation, kMeasuredNavigationSize));
}

std::string SirfChip::Hear(std::string_view bytes) {
  heard += bytes;
  std::string answer;
  for (const char byte : deaf ? "" : bytes) {
    // Noise between commands is dropped here, though `heard` has it, as it has what a deaf chip
    // ignores.
    if (command_.empty() && byte != '$' && byte != '\xA0') continue;
    command_ += byte;
    answer += command_.front() == '$' ? ObeySentence() : ObeyFrame();
  }
  return answer;
}

std::string SirfChip::ObeySentence() {
  if (command_.back() != '\n') return {};
  const std::string line = std::exchange(command_, {});
  const std::string body = line.substr(1, line.find('*') - 1);
  // Sealing the body again checks checksum and line end in one comparison. A line without `*`
  // fails it as well.
  if (line != SealSentence(body) || !body.starts_with("PSRF100,0,")) return {};
  speaks_nmea = false;
  return BinaryReport();
}

std::string SirfChip::ObeyFrame() {
  if (command_.size() < kHeadSize) return {};
  const std::size_t size = static_cast<std::uint8_t>(command_[kHeadSize - 1]);
  if (command_.size() < kHeadSize + size + kTailSize) return {};
  const std::string frame = std::exchange(command_, {});
  const std::string payload = frame.substr(kHeadSize, size);
  // Rebuilding the frame checks start, length, sum and end together. ObeyMessage reads payload[1],
  // hence at least two bytes.
  return size >= 2 && frame == Frame(payload) ? ObeyMessage(payload) : "";
}

std::string SirfChip::ObeyMessage(std::string_view payload) {
  const auto message = static_cast<std::uint8_t>(payload[0]);
  if (message == kSwitchToNmea) speaks_nmea = true;
  // A receiver that speaks NMEA understands no frame, but it does go on talking.
  if (speaks_nmea) return SkySentences(UtcTime());

  // Setting gets no answer; the new value shows only when the parameters are polled.
  if (message == kSetStaticNavigation && !static_nav_stuck) static_nav = payload[1];
  if (message != kPollNavigationParameters) return {};
  std::string parameters = BlankPayload(kNavigationParameters, kNavigationParametersSize);
  parameters[kStaticNavigationByte] = static_cast<char>(static_nav);
  return BinaryReport() + Frame(parameters);
}

}  // namespace wexa
