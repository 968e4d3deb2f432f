#pragma once

#include <string>
#include <string_view>

namespace wexa {

// The host's clipboard, from the UI thread. Empty when it holds no text.
std::wstring ClipboardText();
void SetClipboardText(std::wstring_view text);

}  // namespace wexa
