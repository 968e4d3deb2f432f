#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace wexa {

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

  // All of it, or false. A failure is remembered, and fails `Close` too.
  bool Write(const void* bytes, std::size_t count);
  bool Write(std::span<const std::uint8_t> bytes) { return Write(bytes.data(), bytes.size()); }
  bool Write(std::string_view text) { return Write(text.data(), text.size()); }

  // True when the file was open and everything was written. A replacement is synced and renamed
  // over the old file; after any failure the old file is whole.
  bool Close();

 private:
  struct State;
  std::unique_ptr<State> state_;
};

// Whether the last file that this thread opened for writing failed for lack of room: a full disk,
// a full quota, or a file grown too large for the disk.
bool LastWriteLackedRoom();

std::optional<std::vector<std::uint8_t>> ReadWholeFile(std::wstring_view path);

// Replaces the file safely.
bool WriteWholeFile(std::wstring_view path, std::span<const std::uint8_t> bytes);
bool WriteWholeFile(std::wstring_view path, std::string_view text);

// After a failure the destination is as it was.
bool CopyFile(std::wstring_view source, std::wstring_view destination);

}  // namespace wexa
