/*
 * Turns device paths into host paths and runs POSIX or std::filesystem calls on them, with failure
 * reported in the return value. Queries about one path go through GetFileInfo to InfoOf, which
 * follows links, whereas removing acts on the link itself. ListFiles filters what ListFolder has
 * sorted. Nothing is cached, so an answer can be out of date by the next call.
 */
#include "platform/system/file_system.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <utility>

#include "platform/system/device_folder.h"
#include "platform/system/host_names.h"
#include "platform/system/utf8.h"

namespace wexa {
namespace {

// A link whose target is gone counts as missing, because stat looks at the target.
std::optional<FileInfo> InfoOf(const std::string& host_path) {
  struct stat status;
  if (stat(host_path.c_str(), &status) != 0) return std::nullopt;
  const bool is_folder = S_ISDIR(status.st_mode);
  return FileInfo{FromUtf8(host_path.substr(host_path.rfind('/') + 1)), is_folder,
                  is_folder ? 0 : static_cast<std::uint64_t>(status.st_size)};
}

}  // namespace

std::optional<FileInfo> GetFileInfo(std::wstring_view path) {
  if (path.empty()) return std::nullopt;
  return InfoOf(ToHostPath(path));
}

bool FileExists(std::wstring_view path) {
  const std::optional<FileInfo> info = GetFileInfo(path);
  return info && !info->is_folder;
}

bool FolderExists(std::wstring_view path) {
  const std::optional<FileInfo> info = GetFileInfo(path);
  return info && info->is_folder;
}

std::vector<FileInfo> ListFolder(std::wstring_view folder) {
  const std::string host_folder = ToHostPath(folder) + '/';
  std::vector<std::pair<std::wstring, std::string>> names;
  for (std::string& name : HostFolderEntries(host_folder)) {
    // A name with a backslash has no device path.
    if (name.starts_with('.') || name.find('\\') != std::string::npos) continue;
    // The folded name comes first and decides the order: "b.wav" and "A.wav" sort as "a.wav",
    // "b.wav". Names that fold alike are ordered by their host spelling.
    names.emplace_back(FoldCase(FromUtf8(name)), std::move(name));
  }
  std::ranges::sort(names);

  std::vector<FileInfo> entries;
  for (const auto& [folded, name] : names) {
    // An entry that vanished since the folder was read, or a dangling link, is left out.
    if (auto info = InfoOf(host_folder + name)) entries.push_back(std::move(*info));
  }
  return entries;
}

std::vector<std::wstring> ListFiles(std::wstring_view folder, std::wstring_view extension) {
  const std::wstring ending = FoldCase(extension);
  std::vector<std::wstring> names;
  for (FileInfo& entry : ListFolder(folder)) {
    // Both sides are folded, so ".WAV" finds "a.wav"; an empty extension lets any file through.
    if (entry.is_folder || !FoldCase(entry.name).ends_with(ending)) continue;
    names.push_back(std::move(entry.name));
  }
  return names;
}

bool CreateFolders(std::wstring_view path) {
  const std::string host_path = ToHostPath(path);
  std::error_code error;
  std::filesystem::create_directories(host_path, error);
  // This check alone decides, so a folder that was there already counts as success.
  return std::filesystem::is_directory(host_path, error);
}

bool RemoveFile(std::wstring_view path) {
  // FolderExists follows links, so a link to a folder is refused here, while a link to a file is
  // unlinked and its target stays.
  return !FolderExists(path) && !path.empty() && unlink(ToHostPath(path).c_str()) == 0;
}

bool IsLink(std::wstring_view path) {
  std::error_code error;
  const std::string host_path = ToHostPath(path);
  return host_path != DeviceFolder() && std::filesystem::is_symlink(host_path, error);
}

bool RemoveEmptyFolder(std::wstring_view path) {
  const std::string folder = ToHostPath(path);
  return folder != DeviceFolder() && rmdir(folder.c_str()) == 0;
}

bool RenameFile(std::wstring_view source, std::wstring_view destination) {
  return std::rename(ToHostPath(source).c_str(), ToHostPath(destination).c_str()) == 0;
}

bool TruncateFile(std::wstring_view path, std::uint64_t size) {
  return truncate(ToHostPath(path).c_str(), static_cast<off_t>(size)) == 0;
}

// The comparison with DeviceFolder catches the plain spelling of the root; resolving both paths
// catches the others. If the device folder were /data/wexa, a path resolving to /data would be
// refused, since deleting it would take the root along. A link skips that test because remove_all
// deletes just the link.
bool RemoveFolderTree(std::wstring_view path) {
  const std::string folder = ToHostPath(path);
  if (folder == DeviceFolder() || !FolderExists(path)) return false;
  std::error_code error;
  // By way of "\Home", the root and the folders around it have other names too.
  if (!std::filesystem::is_symlink(folder, error) &&
      IsWithin(ResolveHostPath(DeviceFolder()), ResolveHostPath(folder))) {
    return false;
  }
  std::filesystem::remove_all(folder, error);
  // On failure, part of the tree may already be gone.
  return !error;
}

}  // namespace wexa
