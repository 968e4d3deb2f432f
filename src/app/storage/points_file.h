#pragma once

#include <string>

namespace wexa {

// WexaVelmora.wgp in the program folder.
std::wstring DefaultPointsPath();

// Adds the points of a file of either form to the list. With `search_existing`, a point that the
// list already has is not added again. Clears PointsModified.
void LoadPointsFile(const std::wstring& path, bool search_existing);

// Binary, or text with OldSavingFormat. Clears PointsModified. A failure is shown.
void SavePointsFile(const std::wstring& path);

}  // namespace wexa
