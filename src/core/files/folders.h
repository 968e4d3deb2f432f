#pragma once

#include <string_view>

namespace wexa {

// These report nothing: the open that follows tells whether the folder is there.

// Creates the folder and every missing folder above it.
void CreateDirectoryPath(std::wstring_view folder);

// Creates every missing folder above the file.
void CreateParentDirectories(std::wstring_view file_path);

// Deletes the folder with all it holds. Refuses an empty path and the root, and never follows a
// link.
void DeleteDirectoryTree(std::wstring_view folder);

}  // namespace wexa
