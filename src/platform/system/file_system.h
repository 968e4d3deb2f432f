#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Files and folders by their device paths.
namespace wexa {

struct FileInfo {
  std::wstring name;  // without its folder
  bool is_folder = false;
  std::uint64_t size = 0;
};

// Follows links. Nothing when there is no such entry.
std::optional<FileInfo> GetFileInfo(std::wstring_view path);
bool FileExists(std::wstring_view path);  // and is not a folder
bool FolderExists(std::wstring_view path);

// Files and folders, sorted without regard to case; hidden ones (".name") are left out.
std::vector<FileInfo> ListFolder(std::wstring_view folder);

// The names of the files that end in `extension` (L".wav"), in any case; sorted the same way.
std::vector<std::wstring> ListFiles(std::wstring_view folder, std::wstring_view extension);

// With every missing parent. True when the folder exists afterwards.
bool CreateFolders(std::wstring_view path);

// True when the entry itself is a link to another place.
bool IsLink(std::wstring_view path);

bool RemoveFile(std::wstring_view path);
// Refuses a folder that holds anything, and the root.
bool RemoveEmptyFolder(std::wstring_view path);

// Replaces an existing destination.
bool RenameFile(std::wstring_view source, std::wstring_view destination);

// Cuts an existing file to `size` bytes.
bool TruncateFile(std::wstring_view path, std::uint64_t size);

// Deletes a folder and all in it. Refuses an empty path and the root however it is spelt. A link,
// be it the folder itself or inside it, is removed and never followed.
bool RemoveFolderTree(std::wstring_view path);

}  // namespace wexa
