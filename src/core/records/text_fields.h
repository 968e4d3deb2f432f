#pragma once

#include <cstddef>
#include <string>

namespace wexa {

// A record's layout follows from the types of the arguments given to the codecs: int, float,
// double, an enum or a flag word (as an int), a wide string (counted), or one of these wrappers.
// A `size` is that of the field, terminator included.

// A counted text that is cut to a smaller field when it is read.
struct CountedText {
  std::wstring& text;
  std::size_t size;
};

// A counted text of up to 4,095 characters; its count takes two bytes in a binary record.
template <typename Text>
struct LongText {
  Text& text;
};
template <typename Text>
LongText(Text&) -> LongText<Text>;

inline constexpr std::size_t kLongTextSize = 4096;

// In a line only: text up to the separator, or between double quotes.
struct BareText {
  std::wstring& text;
  std::size_t size = 512;
};

}  // namespace wexa
