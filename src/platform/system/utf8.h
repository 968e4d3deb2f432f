#pragma once

#include <string>
#include <string_view>

namespace wexa {

// The host's text encoding. A byte that is not valid UTF-8 survives the round trip, so every file
// that can be listed can also be opened.
std::string ToUtf8(std::wstring_view text);
std::wstring FromUtf8(std::string_view bytes);

}  // namespace wexa
