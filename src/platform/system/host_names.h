#pragma once

#include <string>
#include <string_view>
#include <vector>

// Names on the host's file system. Private to the platform layer.
namespace wexa {

// Lower case, for the letters of ASCII and Latin-1, whatever the locale.
std::wstring FoldCase(std::wstring_view name);

// Every entry but "." and "..".
std::vector<std::string> HostFolderEntries(const std::string& folder);

// With every link resolved; empty when there is no such entry.
std::string ResolveHostPath(const std::string& path);

// True when `path` is `folder` or lies below it.
bool IsWithin(std::string_view path, std::string_view folder);

// A small text file; empty when it cannot be read.
std::string ReadHostText(const std::string& path);

}  // namespace wexa
