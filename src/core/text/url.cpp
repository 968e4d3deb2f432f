#include "core/text/url.h"

#include <algorithm>

#include "core/text/format.h"
#include "core/text/strings.h"

namespace wexa {
namespace {

constexpr std::size_t kLargestEncodedSize = 4096;

std::wstring Encoded(wchar_t character) {
  const wchar_t upper = ToUpperAscii(character);
  if (IsDigit(character) || (upper >= L'A' && upper <= L'Z')) return {character};
  if (character == L' ') return L"+";
  // A query has always kept the low byte of a character beyond Latin-1.
  const bool becomes_control = character > 0xFF && (character & 0xFF) < ' ';
  return Sprintf(L"%%%02x", becomes_control ? unsigned{'?'} : unsigned(character & 0xFF));
}

}  // namespace

std::wstring UrlEncode(std::wstring_view text, std::size_t size) {
  size = std::min(size, kLargestEncodedSize);
  std::wstring result;
  for (const wchar_t character : text) {
    const std::wstring piece = Encoded(character);
    if (result.size() + piece.size() >= size) break;
    result += piece;
  }
  return result;
}

bool ReplaceUrlPlaceholder(std::wstring& url, std::wstring_view placeholder,
                           std::wstring_view value) {
  if (placeholder.empty()) return false;
  bool replaced = false;
  for (std::size_t at = url.find(placeholder); at != url.npos; at = url.find(placeholder, at)) {
    const std::size_t parameter = url.rfind(L'&', at);
    const std::size_t start = !value.empty() ? at : parameter == url.npos ? 0 : parameter;
    url.replace(start, at + placeholder.size() - start, value);
    at = start + value.size();
    replaced = true;
  }
  return replaced;
}

bool ReplaceUrlPlaceholder(std::wstring& url, std::wstring_view placeholder, int value) {
  return ReplaceUrlPlaceholder(url, placeholder, Sprintf(L"%d", value));
}

}  // namespace wexa
