/*
 * Helpers for host paths and names that keep no state between calls. Failures show as empty
 * results, and IsWithin is built to take the empty string that ResolveHostPath gives for a missing
 * entry.
 */
#include "platform/system/host_names.h"

#include <dirent.h>
#include <fcntl.h>

#include <climits>
#include <cstdlib>

#include "platform/system/descriptor.h"

namespace wexa {

std::wstring FoldCase(std::wstring_view name) {
  std::wstring folded(name);
  for (wchar_t& c : folded) {
    // Capitals lie 32 below their small letters in both ranges; the multiplication sign sits among
    // the Latin-1 capitals but has no small form.
    if ((c >= L'A' && c <= L'Z') || (c >= L'À' && c <= L'Þ' && c != L'×')) c += L'a' - L'A';
  }
  return folded;
}

std::vector<std::string> HostFolderEntries(const std::string& folder) {
  std::vector<std::string> names;
  DIR* listing = opendir(folder.c_str());
  if (!listing) return names;
  while (const dirent* entry = readdir(listing)) {
    const std::string_view name = entry->d_name;
    if (name != "." && name != "..") names.emplace_back(name);
  }
  closedir(listing);
  return names;
}

std::string ResolveHostPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? resolved : "";
}

bool IsWithin(std::string_view path, std::string_view folder) {
  if (folder.empty() || !path.starts_with(folder)) return false;
  // The character after the prefix must be a slash: "/a/bc" is not within "/a/b", but "/a/b/c" is.
  return path.size() == folder.size() || folder.ends_with('/') || path[folder.size()] == '/';
}

std::string ReadHostText(const std::string& path) {
  std::string text;
  const Descriptor file(open(path.c_str(), O_RDONLY | O_CLOEXEC));
  char piece[4096];
  for (ssize_t count = 0; file && (count = read(file.Get(), piece, sizeof piece)) > 0;) {
    text.append(piece, static_cast<std::size_t>(count));
  }
  return text;
}

}  // namespace wexa
