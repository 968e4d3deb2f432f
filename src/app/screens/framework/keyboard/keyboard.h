#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "app/screens/framework/keyboard/key_pages.h"

namespace wexa {

// Lets the user edit the text with large keys. Nothing after Cancel.
std::optional<std::wstring> RunKeyboard(std::wstring_view text, KeyboardPage page);

}  // namespace wexa
