#pragma once

#include <atomic>
#include <concepts>
#include <cstdint>

namespace wexa {

// A word of bits named by the enum `Flag`. A flag may stand for several bits.
template <typename Flag, typename Word = std::uint32_t>
class Flags {
 public:
  constexpr Flags() = default;
  template <std::same_as<Flag>... More>
  constexpr Flags(Flag first, More... more) : word_((Bits(first) | ... | Bits(more))) {}
  constexpr Flags(const Flags& other) : word_(other.Value()) {}
  constexpr Flags& operator=(const Flags& other) {
    word_ = other.Value();
    return *this;
  }

  // True when any of the flag's bits is set.
  constexpr bool Has(Flag flag) const { return (word_ & Bits(flag)) != 0; }
  constexpr void Set(Flag flag) { word_ |= Bits(flag); }
  constexpr void Set(Flag flag, bool on) { on ? Set(flag) : Clear(flag); }
  constexpr void Clear(Flag flag) { word_ &= ~Bits(flag); }
  constexpr void Toggle(Flag flag) { word_ ^= Bits(flag); }

  constexpr std::uint32_t Value() const { return word_; }
  constexpr void Assign(std::uint32_t bits) { word_ = bits; }

  // Files hold a flag word as a signed 32-bit number.
  constexpr std::int32_t Stored() const { return static_cast<std::int32_t>(Value()); }
  constexpr void Restore(std::int32_t stored) { Assign(static_cast<std::uint32_t>(stored)); }

  constexpr bool operator==(const Flags& other) const { return Value() == other.Value(); }

 private:
  static constexpr std::uint32_t Bits(Flag flag) { return static_cast<std::uint32_t>(flag); }

  Word word_{0};
};

// The same, for a word that several threads change.
template <typename Flag>
using AtomicFlags = Flags<Flag, std::atomic<std::uint32_t>>;

}  // namespace wexa
