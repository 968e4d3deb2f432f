#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wexa {

// Paths are the device's: wide, with backslashes.

// The size of a stored path, terminator included.
inline constexpr std::size_t kPathSize = 256;

// What stands before the last backslash; empty when there is none.
[[nodiscard]] std::wstring StripFileName(std::wstring_view path);

// What follows the last backslash, up to its last dot.
[[nodiscard]] std::wstring ExtractFileTitle(std::wstring_view path);
[[nodiscard]] std::string ExtractFileTitle(std::string_view path);

// Removes a three-letter extension, then appends `extension` (with or without its dot; it may be
// empty). The 8-bit form removes a four-letter extension too.
[[nodiscard]] std::wstring SetExtension(std::wstring_view path, std::wstring_view extension);
[[nodiscard]] std::string SetExtension(std::string_view path, std::string_view extension);

// For a text that becomes part of a file name: both kinds of slash become hyphens.
[[nodiscard]] inline std::wstring WithoutSlashes(std::wstring name) {
  for (wchar_t& character : name) {
    if (character == L'/' || character == L'\\') character = L'-';
  }
  return name;
}

}  // namespace wexa
