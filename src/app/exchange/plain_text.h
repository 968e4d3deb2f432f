#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <type_traits>

namespace wexa {

// A blank or a control character. Bytes from 0x80 up are text.
template <typename Char>
constexpr bool IsBlank(Char character) {
  return static_cast<std::make_unsigned_t<Char>>(character) <= ' ';
}

constexpr std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

// Every control character becomes a blank.
template <typename Char>
std::basic_string<Char> OnOneLine(std::basic_string<Char> text) {
  std::ranges::replace_if(text, IsBlank<Char>, Char{' '});
  return text;
}

}  // namespace wexa
