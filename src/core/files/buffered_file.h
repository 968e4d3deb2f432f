#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/system/file.h"

namespace wexa {

// A data file, read or written through one 64 KiB buffer: 8-bit text lines, or a 0xFF marker
// followed by length-prefixed records. One thread uses it at a time.
//
// A file being written takes the place of the old one only at Close, and only when all of it
// reached the disk.
class BufferedFile {
 public:
  enum Mode {
    kWriteText = 1,
    kRead = 2,  // text or binary, told apart by the marker
    kWriteBinary = 3,
    kReadRaw = 4,  // no marker is looked for
  };

  static constexpr std::size_t kShortLineSize = 512;
  static constexpr std::size_t kLongLineSize = 8704;

  BufferedFile();
  ~BufferedFile();
  BufferedFile(const BufferedFile&) = delete;
  BufferedFile& operator=(const BufferedFile&) = delete;

  // Closes any open file first.
  [[nodiscard]] bool Open(std::wstring_view path, Mode mode);

  // False when something could not be read, or written: the old file is then still whole.
  bool Close() { return Commit() == WriteResult::kWritten; }

  // Close for a save, which must look at this; the results of the single writes need no test. After
  // an Open for writing that failed, it tells why.
  WriteResult Commit();

  // Closes a file being written and leaves the old one in place.
  void Discard();

  // Hands the waiting bytes to the system. False after a failed write, and when not writing.
  bool Flush();

  bool IsOpen() const { return handle_ != nullptr; }
  bool IsBinary() const { return binary_; }

  // The size, in bytes, of a file open for reading.
  std::uint64_t FileSize() const { return file_size_; }

  // The number of bytes read, which falls short only at the end of the file.
  std::size_t Read(std::span<std::uint8_t> bytes);

  // Reads up to and including a line feed, or up to a zero byte, but at most size - 2 bytes: the
  // rest of a longer line is the next line. False at the end of the file.
  bool ReadLine(std::string& line, std::size_t size);
  bool ReadShortLine(std::string& line) { return ReadLine(line, kShortLineSize); }
  bool ReadLongLine(std::string& line) { return ReadLine(line, kLongLineSize); }
  bool ReadLongLineWide(std::wstring& line);

  // The next record of a binary file, valid until the next read. Nothing at the end of the file,
  // and for a record that the end cuts short.
  std::optional<std::span<const std::uint8_t>> ReadRecord();

  // Text goes only into a text file, and bytes only into a binary one. Any length will do, but a
  // record holds at most 65,535 bytes.
  bool WriteText(std::string_view text);
  bool WriteWideText(std::wstring_view text);
  bool WriteBytes(std::span<const std::uint8_t> bytes);
  bool WriteRecord(std::span<const std::uint8_t> record);

 private:
  struct Handle;

  bool IsReading() const;
  bool IsWriting() const;
  bool Fill();
  bool Append(std::span<const std::uint8_t> bytes);

  std::unique_ptr<Handle> handle_;
  bool binary_ = false;
  bool failed_ = false;
  WriteResult open_result_ = WriteResult::kFailed;
  std::uint64_t file_size_ = 0;
  std::size_t position_ = 0;  // the next byte to hand out, or the number waiting to be written
  std::size_t filled_ = 0;
  std::vector<std::uint8_t> record_;
};

}  // namespace wexa
