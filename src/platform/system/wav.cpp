#include "platform/system/wav.h"

#include <string_view>

namespace wexa {

std::vector<std::uint8_t> EncodeWav(std::span<const std::int16_t> samples, int samples_per_second) {
  constexpr std::size_t kHeaderSizeAfterLength = 36;
  constexpr std::size_t kFormatSize = 16;
  constexpr std::size_t kPcm = 1;
  constexpr std::size_t kChannels = 1;
  constexpr std::size_t kSampleSize = sizeof(std::int16_t);

  std::vector<std::uint8_t> bytes;
  const auto tag = [&](std::string_view name) {
    for (const char c : name) bytes.push_back(static_cast<std::uint8_t>(c));
  };
  const auto number = [&](std::size_t value, int size) {
    for (int i = 0; i < size; ++i) bytes.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
  };

  tag("RIFF");
  number(kHeaderSizeAfterLength + samples.size_bytes(), 4);
  tag("WAVEfmt ");
  number(kFormatSize, 4);
  number(kPcm, 2);
  number(kChannels, 2);
  number(samples_per_second, 4);
  number(samples_per_second * kSampleSize, 4);
  number(kSampleSize, 2);
  number(kSampleSize * 8, 2);
  tag("data");
  number(samples.size_bytes(), 4);
  for (const std::int16_t sample : samples) number(static_cast<std::uint16_t>(sample), 2);
  return bytes;
}

}  // namespace wexa
