#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace wexa {

// What a write came to.
enum class WriteResult {
  kWritten,
  kNoRoom,  // a full disk, a full quota, or a file grown too large for the disk
  kFailed,
};

// An open, unbuffered file, named by a device path. Movable; used by one thread at a time.
class File {
 public:
  enum class Mode {
    kRead,      // must exist and be a regular file
    kReplace,   // written beside the old file, which only a successful `Close` replaces
    kAppend,    // created when missing
    kTruncate,  // created or emptied at once
  };

  File();
  File(std::wstring_view path, Mode mode);  // see `IsOpen`
  File(File&&) noexcept;
  File& operator=(File&&) noexcept;
  ~File();  // drops a replacement that was not closed

  bool IsOpen() const { return state_ != nullptr; }
  explicit operator bool() const { return IsOpen(); }

  // The bytes read: fewer than `count` only at the end of the file. Nothing after an error.
  std::optional<std::size_t> Read(void* destination, std::size_t count);
  bool Seek(std::uint64_t offset);
  std::uint64_t Size() const;

  // Whether `path` still leads to this file, as it did when it was opened: false once the file has
  // been renamed, removed or replaced, or the device folder has moved. Far cheaper than opening
  // the file again, for a file that is kept open between writes.
  bool IsAt(std::wstring_view path) const;

  // All of it, or false. A failure is remembered, and fails `Close` too.
  bool Write(const void* bytes, std::size_t count);
  bool Write(std::span<const std::uint8_t> bytes) { return Write(bytes.data(), bytes.size()); }
  bool Write(std::string_view text) { return Write(text.data(), text.size()); }

  // kWritten when the file was open and everything was written; for a file that did not open for
  // writing, why. A replacement is synced and renamed over the old file; after any failure the old
  // file is whole.
  WriteResult Close();

 private:
  struct State;
  std::unique_ptr<State> state_;
  WriteResult open_result_ = WriteResult::kFailed;
};

std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::wstring_view path);

// Replaces the file safely.
bool WriteWholeFile(std::wstring_view path, std::span<const std::uint8_t> bytes);
bool WriteWholeFile(std::wstring_view path, std::string_view text);

// After a failure the destination is as it was.
bool CopyFile(std::wstring_view source, std::wstring_view destination);

}  // namespace wexa
