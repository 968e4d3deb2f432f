#pragma once

#include <string>

namespace wexa {

// What the file choosers take and give: the proposed name before a save, the chosen path
// afterwards, empty when the user cancelled. It belongs to the UI thread.
inline std::wstring PathBuffer;

}  // namespace wexa
