/*
 * Asks for a file or folder through the device's dialog or the program's tree. ChooseSaveFile and
 * ChooseOpenFile go through AskForPath, which picks between the two, and leave their result in the
 * shared PathBuffer. PickFile and PickFolder go straight to the tree and return the path.
 */
#include "app/screens/framework/files/file_choosers.h"

#include <algorithm>
#include <vector>

#include "app/screens/framework/files/tree_dialogs.h"
#include "app/screens/framework/message_boxes.h"
#include "app/storage/path_buffer.h"
#include "core/files/paths.h"
#include "core/globals/options.h"
#include "core/text/strings.h"
#include "platform/system/file_system.h"
#include "platform/ui/file_dialog.h"

namespace wexa {
namespace {

std::vector<std::wstring_view> PatternsOf(const FileType& type) {
  std::vector<std::wstring_view> patterns;
  for (std::wstring_view rest = type.pattern; !rest.empty();) {
    patterns.push_back(rest.substr(0, rest.find(L';')));
    // The 1 steps over the ';', and min stops at the end after the last pattern, which has none:
    // "*.wgt;*.plt" loses 6 characters, then 5.
    rest.remove_prefix(std::min(patterns.back().size() + 1, rest.size()));
  }
  return patterns;
}

// Runs the device's dialog, or else `run_tree`. A device whose dialog cannot run gets the tree for
// good.
template <typename RunTree>
std::optional<std::wstring> AskForPath(FileChoice (*run_device_dialog)(const FileRequest&),
                                       const FileType& type, std::wstring_view folder,
                                       RunTree run_tree) {
  if (!OptionFlags.Has(ExtendedFileSelection)) {
    const FileFilter filter{std::wstring(type.description), std::wstring(type.pattern)};
    const FileChoice choice = run_device_dialog({{filter}, std::wstring(folder), PathBuffer});
    if (choice.outcome == FileChoice::kChosen) return choice.path;
    if (choice.outcome == FileChoice::kCancelled) return std::nullopt;
    // An outcome that is neither chosen nor cancelled falls through to the tree; with the option
    // set, later calls go there at once.
    OptionFlags.Set(ExtendedFileSelection);
  }
  return run_tree();
}

std::wstring WithExtension(const std::wstring& path, std::wstring_view extension) {
  return EndsWithNoCase(path, extension) ? path : SetExtension(path, extension);
}

bool MayWrite(std::wstring_view path) {
  return !FileExists(path) || Confirm(L"File exists - do you want to replace the existing file?");
}

}  // namespace

bool ChooseSaveFile(const FileType& type, std::wstring& folder, std::wstring_view extension) {
  const std::optional<std::wstring> chosen = AskForPath(RunSaveFileDialog, type, folder, [&] {
    return RunSaveTreeDialog(folder, ExtractFileTitle(PathBuffer), PatternsOf(type));
  });
  // Both dialogs take the proposed name from PathBuffer, so it is emptied only after they have
  // run. A return of false below leaves it empty and `folder` unchanged.
  PathBuffer.clear();
  if (!chosen) return false;
  const std::wstring path = WithExtension(*chosen, extension);
  // Tests the path with its extension, since that is the one the caller gets.
  if (!MayWrite(path)) return false;
  PathBuffer = path;
  folder = StripFileName(path);
  return true;
}

bool ChooseOpenFile(const FileType& type, std::wstring_view folder) {
  // Emptied before the dialog runs, because AskForPath would otherwise pass on the name left there
  // as a proposal.
  PathBuffer.clear();
  const std::optional<std::wstring> chosen = AskForPath(
      RunOpenFileDialog, type, folder, [&] { return PickFile(folder, PatternsOf(type)); });
  PathBuffer = chosen.value_or(L"");
  return chosen.has_value();
}

std::optional<std::wstring> PickFile(std::wstring_view start,
                                     std::span<const std::wstring_view> extensions) {
  return RunFileSelectDialog(start, extensions);
}

std::optional<std::wstring> PickFolder(std::wstring_view start) {
  std::optional<std::wstring> folder = RunFileSelectDialog(start, {});
  // Drops the closing backslash, so "\Maps\" becomes "\Maps"; the root is that one character and
  // is kept.
  if (folder && folder->size() > 1) folder->pop_back();
  return folder;
}

}  // namespace wexa
