#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wexa {

// A `size` here is that of a stored field, terminator included: size 64 keeps 63 characters.
inline constexpr std::size_t kAnySize = std::string_view::npos;

std::wstring CopyWide(std::wstring_view text, std::size_t size);

// 8-bit text is Latin-1.
constexpr wchar_t WidenByte(char byte) { return static_cast<unsigned char>(byte); }

// The Latin-1 byte of the character, or '?' for a character that Latin-1 lacks: its low byte would
// be another letter, or a control character that ends a text or a record.
constexpr char NarrowCharacter(wchar_t character) {
  return character > 0xFF ? '?' : static_cast<char>(character);
}

std::string WideToNarrow(std::wstring_view text, std::size_t size = kAnySize);
std::wstring NarrowToWide(std::string_view text, std::size_t size = kAnySize);

// Only a to z have an upper case here, whatever the locale.
template <typename Char>
constexpr Char ToUpperAscii(Char character) {
  return character >= 'a' && character <= 'z' ? static_cast<Char>(character - 'a' + 'A')
                                              : character;
}

template <typename Char>
constexpr bool IsDigit(Char character) {
  return character >= '0' && character <= '9';
}

// Orders the first `length` characters without regard to case: negative, 0 when equal, positive.
int CompareNoCase(std::string_view a, std::string_view b, std::size_t length = kAnySize);
int CompareNoCase(std::wstring_view a, std::wstring_view b, std::size_t length = kAnySize);

bool EqualsNoCase(std::string_view a, std::string_view b);
bool EqualsNoCase(std::wstring_view a, std::wstring_view b);
bool StartsWithNoCase(std::string_view text, std::string_view prefix);
bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix);

inline bool EndsWithNoCase(std::wstring_view text, std::wstring_view suffix) {
  return text.size() >= suffix.size() &&
         EqualsNoCase(text.substr(text.size() - suffix.size()), suffix);
}

// The first index from `from` on at which `wanted` stands, or npos.
std::size_t FindNoCase(std::wstring_view text, std::wstring_view wanted, std::size_t from = 0);

// Every line feed becomes CR LF and every other control character is dropped. Stops once
// size - 2 characters are written; a pair is never split.
std::wstring NormaliseLineEnds(std::wstring_view text, std::size_t size);

// Breaks the text at blanks, or else anywhere, into lines of at most `width` characters joined by
// line feeds.
std::wstring WrapText(std::wstring_view text, int width);

}  // namespace wexa
