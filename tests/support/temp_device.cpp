/*
 * Gives tests scratch folders and points the process at them through environment variables. Each
 * folder is entered in one shared set when made and taken out when removed, so that ExitAtOnce can
 * still delete those left over when no destructor will run. A TempDevice sets the environment
 * first, then makes the device's folders, and reads the settings last.
 */
#include "support/temp_device.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdlib>
#include <filesystem>
#include <set>
#include <utility>

#include "platform/system/device_folder.h"
#include "platform/system/device_settings.h"
#include "platform/system/file.h"
#include "platform/system/file_system.h"
#include "platform/system/utf8.h"

namespace wexa {
namespace {

constexpr const char* kProxyVariables[] = {"http_proxy", "https_proxy", "HTTPS_PROXY", "all_proxy",
                                           "ALL_PROXY",  "no_proxy",    "NO_PROXY"};

// Set once at the start of a test binary's main, before any thread runs: changing the environment
// later would race with the threads that read it.
bool has_scratch_runtime = false;

// Of the TempDevices and the ScratchRuntimeFolder that live.
std::set<std::string>& ScratchFolders() {
  // Built at the first call, so it is ready whatever the order in which globals are initialized.
  static std::set<std::string> folders;
  return folders;
}

void CutOffFromHost(const std::string& scratch) {
  const std::string home = scratch + "/home";
  const std::string no_bus = "unix:path=" + scratch + "/no-bus";
  std::filesystem::create_directory(home);
  setenv("HOME", home.c_str(), 1);
  // A ScratchRuntimeFolder outlasts the single devices, so its folder must not be replaced by one
  // that goes with a device.
  if (!has_scratch_runtime) setenv("XDG_RUNTIME_DIR", scratch.c_str(), 1);
  setenv("DBUS_SESSION_BUS_ADDRESS", no_bus.c_str(), 1);
  setenv("DBUS_SYSTEM_BUS_ADDRESS", no_bus.c_str(), 1);
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  for (const char* name : kProxyVariables) unsetenv(name);
}

std::string MakeScratchFolder() {
  std::string path = std::filesystem::temp_directory_path() / "wexa-test-XXXXXX";
  // mkdtemp writes the name it chose over the X's in `path` itself, so the real name exists only
  // after this call.
  EXPECT_NE(mkdtemp(path.data()), nullptr);
  ScratchFolders().insert(path);
  return path;
}

void RemoveScratchFolder(const std::string& path) {
  // With an error code remove_all reports failure instead of throwing, which matters in the
  // destructors that end up here.
  std::error_code ignored;
  std::filesystem::remove_all(path, ignored);
  ScratchFolders().erase(path);
}

// Changes the soft limit alone. The hard limit stays, so the process may raise the soft one back
// to the value returned here.
unsigned long SetFileSizeLimit(unsigned long bytes) {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  const unsigned long previous = std::exchange(limit.rlim_cur, bytes);
  setrlimit(RLIMIT_FSIZE, &limit);
  return previous;
}

}  // namespace

TempDevice::TempDevice(std::string_view device_ini) : scratch_(MakeScratchFolder()) {
  root_ = scratch_ + "/device";
  // Must come before the folders are made, since their device paths are resolved under this root.
  setenv("WEXA_DEVICE", root_.c_str(), 1);
  CutOffFromHost(scratch_);
  for (const auto folder : {kDeviceProgramFolder, kDeviceTempFolder, kDeviceDocumentsFolder}) {
    EXPECT_TRUE(CreateFolders(folder));
  }
  if (!device_ini.empty()) Write(kDeviceIniPath, device_ini);
  // Needed without a device.ini too, or the settings of an earlier device would stay in force.
  ReloadDeviceSettings();
}

// $WEXA_DEVICE stays, so that a straggling write cannot reach the user's own device folder.
TempDevice::~TempDevice() { RemoveScratchFolder(scratch_); }

void TempDevice::Configure(std::string_view device_ini) const {
  Write(kDeviceIniPath, device_ini);
  ReloadDeviceSettings();
}

std::string TempDevice::HostPath(std::wstring_view device_path) const {
  return ToHostPath(device_path);
}

void TempDevice::Write(std::wstring_view device_path, std::string_view bytes) const {
  // The added ".." names the parent: \Temp\a.txt\.. stands for \Temp.
  CreateFolders(std::wstring(device_path) + L"\\..");
  File file(device_path, File::Mode::kTruncate);
  EXPECT_TRUE(file.Write(bytes) && file.Close() == WriteResult::kWritten)
      << "cannot write " << ToUtf8(device_path);
}

std::string TempDevice::Read(std::wstring_view device_path) const {
  const auto bytes = ReadWholeFile(device_path);
  return bytes ? std::string(bytes->begin(), bytes->end()) : "";
}

bool TempDevice::Exists(std::wstring_view device_path) const {
  return GetFileInfo(device_path).has_value();
}

ScratchRuntimeFolder::ScratchRuntimeFolder() : path_(MakeScratchFolder()) {
  setenv("XDG_RUNTIME_DIR", path_.c_str(), 1);
  // From here on, each new TempDevice leaves XDG_RUNTIME_DIR alone.
  has_scratch_runtime = true;
}

// The variable stays: threads that outlive the tests may still read the environment.
ScratchRuntimeFolder::~ScratchRuntimeFolder() { RemoveScratchFolder(path_); }

void ExitAtOnce(int code) {
  std::error_code ignored;
  // RemoveScratchFolder would not do here: it erases from the very set that this loop walks.
  for (const std::string& folder : ScratchFolders()) std::filesystem::remove_all(folder, ignored);
  std::_Exit(code);
}

FileSizeLimit::FileSizeLimit(unsigned long bytes) : previous_(SetFileSizeLimit(bytes)) {}

FileSizeLimit::~FileSizeLimit() { SetFileSizeLimit(previous_); }

}  // namespace wexa
