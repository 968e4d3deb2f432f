#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace wexa {

// Form-encodes the low bytes of the text. The result fits a field of `size` (at most 4096),
// terminator included, and is never cut inside an escape.
std::wstring UrlEncode(std::wstring_view text, std::size_t size);

// Replaces every occurrence; true when there was one. An empty value takes its query parameter
// with it, back to the nearest '&', or all that stands before it when there is none: an address
// that cannot say what it should must not ask for something else.
bool ReplaceUrlPlaceholder(std::wstring& url, std::wstring_view placeholder,
                           std::wstring_view value);
bool ReplaceUrlPlaceholder(std::wstring& url, std::wstring_view placeholder, int value);

}  // namespace wexa
