/*
 * Maps device paths onto a host folder and fills that folder at start-up. ToHostPath splits a path
 * into names and looks up each in the folder found so far, beginning at DeviceFolder, which reads
 * the environment at each call. PrepareDeviceFolder goes through device paths too, and makes the
 * folders before the files that go into them.
 */
#include "platform/system/device_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <tuple>
#include <vector>

#include "platform/system/device_settings.h"
#include "platform/system/file.h"
#include "platform/system/file_system.h"
#include "platform/system/host_names.h"
#include "platform/system/utf8.h"
#include "resources/embedded_files.h"

namespace wexa {
namespace {

constexpr std::wstring_view kHomeLink = L"\\Home";
constexpr std::string_view kInstalledResourceFolders[] = {"icons/", "sounds/"};

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

bool HostEntryExists(const std::string& path) {
  struct stat status;
  // lstat does not follow links, so a link whose target is gone still counts as an entry.
  return lstat(path.c_str(), &status) == 0;
}

// Resolves ".." on the text alone, before any lookup: "\Home\.." is "\", not the parent of the
// linked folder. Doubled separators and "." vanish, and ".." at the top is dropped.
std::vector<std::wstring_view> SplitDevicePath(std::wstring_view path) {
  path = path.substr(0, path.find(L'\0'));
  std::vector<std::wstring_view> names;
  while (!path.empty()) {
    const std::wstring_view name = path.substr(0, path.find_first_of(L"\\/"));
    path.remove_prefix(std::min(name.size() + 1, path.size()));
    if (name == L"..") {
      if (!names.empty()) names.pop_back();
    } else if (!name.empty() && name != L".") {
      names.push_back(name);
    }
  }
  return names;
}

std::string FindEntry(const std::string& folder, std::wstring_view name) {
  std::string exact = folder + '/' + ToUtf8(name);
  if (HostEntryExists(exact)) return exact;
  const std::wstring folded = FoldCase(name);
  for (const std::string& entry : HostFolderEntries(folder)) {
    if (FoldCase(FromUtf8(entry)) == folded) return folder + '/' + entry;
  }
  // With no match in any case, the name as given is returned, so that a new file can be created
  // under it.
  return exact;
}

void LinkHome() {
  const std::string home = Environment("HOME");
  // The device works without the link, and after the first start it is there already.
  if (!home.empty()) std::ignore = symlink(home.c_str(), ToHostPath(kHomeLink).c_str());
}

void InstallMissingResources() {
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    for (const std::string_view folder : kInstalledResourceFolders) {
      if (!file.name.starts_with(folder)) continue;
      const std::wstring path =
          std::wstring(kDeviceProgramFolder) + L'\\' + FromUtf8(file.name.substr(folder.size()));
      // Only absent files are written, so one that the user has changed survives the next start.
      if (!GetFileInfo(path)) WriteWholeFile(path, file.bytes);
    }
  }
}

}  // namespace

std::string DeviceFolder() {
  std::string folder = Environment("WEXA_DEVICE");
  while (folder.size() > 1 && folder.ends_with('/')) folder.pop_back();
  if (!folder.empty()) return folder;
  const std::string data_home = Environment("XDG_DATA_HOME");
  // An empty variable counts as unset.
  return (data_home.empty() ? Environment("HOME") + "/.local/share" : data_home) + "/wexavelmora";
}

bool PrepareDeviceFolder() {
  for (const auto folder : {kDeviceProgramFolder, kDeviceTempFolder, kDeviceDocumentsFolder}) {
    if (!CreateFolders(folder)) return false;
  }
  LinkHome();
  if (!GetFileInfo(kDeviceIniPath)) WriteWholeFile(kDeviceIniPath, DefaultDeviceIni());
  InstallMissingResources();
  return true;
}

std::string ToHostPath(std::wstring_view device_path) {
  std::string path = DeviceFolder();
  // Case is settled name by name: with only "Temp" on the host, "\temp\a.txt" becomes
  // "Temp/a.txt".
  for (const std::wstring_view name : SplitDevicePath(device_path)) path = FindEntry(path, name);
  return path;
}

}  // namespace wexa
