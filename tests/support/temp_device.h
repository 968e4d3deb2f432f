#pragma once

#include <string>
#include <string_view>

namespace wexa {

// A fresh device folder, with its program, temporary and documents folders, that is "\" for this
// process and its children while it lives. It also cuts them off from the host's home, sound card,
// proxy and D-Bus. The sounds and icons are not copied in: `PrepareDeviceFolder` does that.
class TempDevice {
 public:
  explicit TempDevice(std::string_view device_ini = "");
  ~TempDevice();
  TempDevice(const TempDevice&) = delete;
  TempDevice& operator=(const TempDevice&) = delete;

  // Replaces device.ini and has it read again.
  void Configure(std::string_view device_ini) const;

  const std::string& Root() const { return root_; }  // on the host
  std::string HostPath(std::wstring_view device_path) const;

  // Creates missing folders; a failure fails the test.
  void Write(std::wstring_view device_path, std::string_view bytes) const;
  std::string Read(std::wstring_view device_path) const;  // empty when missing
  bool Exists(std::wstring_view device_path) const;

 private:
  std::string scratch_;
  std::string root_;
};

// The folder of this process's runtime files (Qt makes one where none is named) in place of the
// host's, and of every TempDevice's while it lives; it goes with everything in it. A test binary's
// main makes one before any thread starts, so that a run leaves nothing in the temporary folder.
class ScratchRuntimeFolder {
 public:
  ScratchRuntimeFolder();
  ~ScratchRuntimeFolder();
  ScratchRuntimeFolder(const ScratchRuntimeFolder&) = delete;
  ScratchRuntimeFolder& operator=(const ScratchRuntimeFolder&) = delete;

 private:
  std::string path_;
};

// Ends the process at once, as std::_Exit does, but removes the scratch folders that it made
// first: nothing else of it would run to remove them.
[[noreturn]] void ExitAtOnce(int code);

// While it lives, no file of this process can grow beyond `bytes`: a full disk.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(unsigned long bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  unsigned long previous_;
};

}  // namespace wexa
