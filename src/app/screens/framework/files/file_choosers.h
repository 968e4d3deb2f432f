#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The choosers leave the chosen path in PathBuffer, and empty it when they return false.
namespace wexa {

struct FileType {
  std::wstring_view description;  // "Track file"
  std::wstring_view pattern;      // "*.wgt"; several are separated by ';'
};

// These two show the device's own dialog or, with "Extended file selection", the program's tree.

// Proposes the name that PathBuffer holds, starting in `folder`, which then becomes the folder of
// the chosen file. Forces the extension, and asks before it names a file that exists.
bool ChooseSaveFile(const FileType& type, std::wstring& folder, std::wstring_view extension);

bool ChooseOpenFile(const FileType& type, std::wstring_view folder);

// These two always show the tree, opened at `start`, and leave PathBuffer alone.

// Among the files that end in one of the extensions (".gif", or "*.gif").
std::optional<std::wstring> PickFile(std::wstring_view start,
                                     std::span<const std::wstring_view> extensions);

// Without a backslash at its end, but for the root.
std::optional<std::wstring> PickFolder(std::wstring_view start);

}  // namespace wexa
