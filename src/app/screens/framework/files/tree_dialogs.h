#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

// The program's own file dialogs. `patterns` are those of FolderTree. Each gives a full path, or
// nothing after Cancel.
namespace wexa {

// Without patterns it picks a folder, whose path ends in a backslash.
std::optional<std::wstring> RunFileSelectDialog(std::wstring_view start,
                                                std::span<const std::wstring_view> patterns);

// The selected file, or else the typed name in the selected folder.
std::optional<std::wstring> RunSaveTreeDialog(std::wstring_view folder,
                                              std::wstring_view proposed_name,
                                              std::span<const std::wstring_view> patterns);

}  // namespace wexa
