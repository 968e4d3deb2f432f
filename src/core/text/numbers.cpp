/*
 * Reads numbers from the start of a text with std::from_chars, which ignores the locale. Take does
 * the work for the Scan functions, which allow anything after the number, and for TakeDouble,
 * which also moves the caller's view past it. IsOneNumber wants nothing left over.
 */
#include "core/text/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>
#include <type_traits>

namespace wexa {
namespace {

// from_chars takes neither white space nor a plus sign.
std::string_view SkipLead(std::string_view text) {
  text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
  // In "+-5" the plus stays, so that from_chars refuses the text instead of reading -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  return text;
}

template <typename Number>
std::optional<Number> Take(std::string_view& text) {
  const std::string_view digits = SkipLead(text);
  Number value{};
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::invalid_argument) return std::nullopt;
  if constexpr (std::is_integral_v<Number>) {
    using Limits = std::numeric_limits<Number>;
    // An integer out of range is clamped, not refused: 99999999999 gives 2147483647 as an int.
    if (error != std::errc()) value = digits.front() == '-' ? Limits::min() : Limits::max();
  } else {
    // from_chars also accepts "inf" and "nan"; they and reals out of range count as no number, and
    // the caller's view stays where it was.
    if (error != std::errc() || !std::isfinite(value)) return std::nullopt;
  }
  text = digits.substr(end - digits.data());
  return value;
}

// Narrowing would turn some letters of other scripts into digits.
std::string AsciiPrefix(std::wstring_view text) {
  const auto end = std::find_if(text.begin(), text.end(), [](wchar_t c) { return c > 0x7F; });
  return {text.begin(), end};
}

}  // namespace

std::optional<int> ScanInt(std::string_view text) { return Take<int>(text); }
std::optional<int> ScanInt(std::wstring_view text) { return ScanInt(AsciiPrefix(text)); }
std::optional<float> ScanFloat(std::string_view text) { return Take<float>(text); }
std::optional<float> ScanFloat(std::wstring_view text) { return ScanFloat(AsciiPrefix(text)); }
std::optional<double> ScanDouble(std::string_view text) { return Take<double>(text); }
std::optional<double> ScanDouble(std::wstring_view text) { return ScanDouble(AsciiPrefix(text)); }

std::optional<double> TakeDouble(std::string_view& text) { return Take<double>(text); }

bool IsOneNumber(std::string_view text) {
  const std::string_view digits = SkipLead(text);
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // A number out of range still counts, and 1.5 passes as 7 does, but "12a", "12 " with its
  // trailing blank and an empty text do not.
  return error != std::errc::invalid_argument && end == digits.data() + digits.size();
}

}  // namespace wexa
