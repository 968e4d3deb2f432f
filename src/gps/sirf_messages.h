#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The binary protocol of SiRF receivers. Messages are byte strings.
namespace wexa {

inline constexpr std::string_view kSirfFrameStart = "\xA0\xA2";
inline constexpr std::string_view kSirfFrameEnd = "\xB0\xB3";

// Payloads; the first byte is the message number.
inline constexpr std::string_view SirfPollNavParams{"\x98\x00", 2};
inline constexpr std::string_view SirfStaticNavOn{"\x8F\x01", 2};
inline constexpr std::string_view SirfStaticNavOff{"\x8F\x00", 2};
std::string SirfSwitchToNmea(int baud);

// How the answer to `SirfPollNavParams` begins, and where in its frame the setting lies.
inline constexpr std::string_view kSirfNavParamsHeader{"\xA0\xA2\x00\x41\x13\x00", 6};
inline constexpr std::size_t kSirfStaticNavOffset = 17;

// Start bytes, length, payload, checksum and end bytes.
std::string SirfFrame(std::string_view payload);

}  // namespace wexa
