#pragma once

#include <string>
#include <vector>

namespace wexa {

struct FileFilter {
  std::wstring description;  // "Track file"
  std::wstring pattern;      // "*.wgt"; several are separated by ';'
};

struct FileRequest {
  std::vector<FileFilter> filters;
  std::wstring folder;  // a device path; the dialog starts at the deepest part of it that exists
  std::wstring name;    // proposed when saving; a folder in front of it is dropped
};

struct FileChoice {
  enum Outcome { kChosen, kCancelled, kCannotRun };

  Outcome outcome;
  std::wstring path;  // a full device path, when chosen
};

// The device's own file dialogs, captioned "Open" and "Save As". UI thread.
// Only a file that exists can be chosen.
FileChoice RunOpenFileDialog(const FileRequest& request);
// Adds no extension, and asks nothing about an existing file.
FileChoice RunSaveFileDialog(const FileRequest& request);

}  // namespace wexa
