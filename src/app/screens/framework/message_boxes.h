#pragma once

#include <string_view>

namespace wexa {

// Captioned "Error!".
void ShowError(std::wstring_view text);

// Captioned "Info!".
void ShowInfo(std::wstring_view text);

// Captioned "Confirmation". True for Yes; Escape answers No.
bool Confirm(std::wstring_view question);

}  // namespace wexa
