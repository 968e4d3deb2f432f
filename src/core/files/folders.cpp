/*
 * Passes folder paths on to the platform's file system calls.
 */
#include "core/files/folders.h"

#include "core/files/paths.h"
#include "platform/system/file_system.h"

namespace wexa {

void CreateDirectoryPath(std::wstring_view folder) {
  // StripFileName gives an empty path for a bare file name.
  if (!folder.empty()) CreateFolders(folder);
}

void CreateParentDirectories(std::wstring_view file_path) {
  CreateDirectoryPath(StripFileName(file_path));
}

void DeleteDirectoryTree(std::wstring_view folder) { RemoveFolderTree(folder); }

}  // namespace wexa
