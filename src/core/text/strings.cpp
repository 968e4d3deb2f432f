#include "core/text/strings.h"

#include <algorithm>

namespace wexa {
namespace {

// As much of the text as a zero-terminated field of `size` would hold.
template <typename Char>
std::basic_string_view<Char> Fitted(std::basic_string_view<Char> text, std::size_t size) {
  text = text.substr(0, std::max<std::size_t>(size, 1) - 1);
  return text.substr(0, text.find(Char{}));
}

template <typename Char>
int CompareFolded(std::basic_string_view<Char> a, std::basic_string_view<Char> b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    const Char from_a = ToUpperAscii(a[i]);
    const Char from_b = ToUpperAscii(b[i]);
    if (from_a != from_b) return std::char_traits<Char>::lt(from_a, from_b) ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

}  // namespace

std::wstring CopyWide(std::wstring_view text, std::size_t size) {
  return std::wstring(Fitted(text, size));
}

std::string WideToNarrow(std::wstring_view text, std::size_t size) {
  text = Fitted(text, size);
  std::string narrow(text.size(), '\0');
  std::transform(text.begin(), text.end(), narrow.begin(), NarrowCharacter);
  return narrow;
}

std::wstring NarrowToWide(std::string_view text, std::size_t size) {
  text = Fitted(text, size);
  std::wstring wide(text.size(), L'\0');
  std::transform(text.begin(), text.end(), wide.begin(), WidenByte);
  return wide;
}

int CompareNoCase(std::string_view a, std::string_view b, std::size_t length) {
  return CompareFolded(a.substr(0, length), b.substr(0, length));
}

int CompareNoCase(std::wstring_view a, std::wstring_view b, std::size_t length) {
  return CompareFolded(a.substr(0, length), b.substr(0, length));
}

bool EqualsNoCase(std::string_view a, std::string_view b) { return CompareNoCase(a, b) == 0; }

bool EqualsNoCase(std::wstring_view a, std::wstring_view b) { return CompareNoCase(a, b) == 0; }

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
  return CompareNoCase(text, prefix, prefix.size()) == 0;
}

bool StartsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
  return CompareNoCase(text, prefix, prefix.size()) == 0;
}

std::size_t FindNoCase(std::wstring_view text, std::wstring_view wanted, std::size_t from) {
  for (std::size_t at = from; at <= text.size() && wanted.size() <= text.size() - at; ++at) {
    if (StartsWithNoCase(text.substr(at), wanted)) return at;
  }
  return std::wstring_view::npos;
}

std::wstring NormaliseLineEnds(std::wstring_view text, std::size_t size) {
  std::wstring result;
  for (const wchar_t character : text) {
    if (result.size() + 2 >= size) break;
    if (character == L'\n') result += L"\r\n";
    if (character >= L' ') result += character;
  }
  return result;
}

std::wstring WrapText(std::wstring_view text, int width) {
  const std::size_t limit = std::max(width, 1);
  std::wstring wrapped;
  while (text.size() > limit) {
    std::size_t blank = limit;
    while (blank > 0 && text[blank] > L' ') --blank;
    wrapped += text.substr(0, blank > 0 ? blank : limit);
    wrapped += L'\n';
    text.remove_prefix(blank > 0 ? blank + 1 : limit);
  }
  return wrapped += text;
}

}  // namespace wexa
