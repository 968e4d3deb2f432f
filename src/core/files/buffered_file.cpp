#include "core/files/buffered_file.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/allocation.h"
#include "core/text/strings.h"
#include "platform/system/file.h"

namespace wexa {
namespace {

constexpr std::size_t kBufferSize = 65536;
constexpr std::size_t kLargestRecord = 0xFFFF;
constexpr std::uint8_t kBinaryMarker = 0xFF;
constexpr int kBufferMemoryError = 201;

constexpr bool IsWriteMode(BufferedFile::Mode mode) {
  return mode == BufferedFile::kWriteText || mode == BufferedFile::kWriteBinary;
}

}  // namespace

struct BufferedFile::Handle {
  Handle(std::wstring_view path, Mode mode)
      : file(path, IsWriteMode(mode) ? File::Mode::kReplace : File::Mode::kRead), mode(mode) {}

  File file;
  Mode mode;
  std::array<std::uint8_t, kBufferSize> buffer;
};

BufferedFile::BufferedFile() = default;

BufferedFile::~BufferedFile() { Close(); }

bool BufferedFile::Open(std::wstring_view path, Mode mode) {
  Close();
  TryAllocate(kBufferMemoryError, [&] { handle_ = std::make_unique<Handle>(path, mode); });
  if (!handle_ || !handle_->file) {
    if (handle_) open_result_ = handle_->file.Close();
    Discard();
    return false;
  }
  binary_ = mode == kWriteBinary || mode == kReadRaw;
  if (IsReading()) file_size_ = handle_->file.Size();
  if (mode == kWriteBinary) Append({&kBinaryMarker, 1});
  if (mode == kRead && Fill() && handle_->buffer[0] == kBinaryMarker) {
    binary_ = true;
    position_ = 1;
  }
  return true;
}

WriteResult BufferedFile::Commit() {
  WriteResult result = std::exchange(open_result_, WriteResult::kFailed);
  if (IsWriting()) {
    const bool flushed = Flush();
    result = handle_->file.Close();
    // Text written into a binary file, or a record too long, fails here and not in the file.
    if (!flushed && result == WriteResult::kWritten) result = WriteResult::kFailed;
  } else if (IsOpen()) {
    result = failed_ ? WriteResult::kFailed : WriteResult::kWritten;
  }
  Discard();
  return result;
}

void BufferedFile::Discard() {
  handle_.reset();
  binary_ = failed_ = false;
  file_size_ = position_ = filled_ = 0;
}

bool BufferedFile::Flush() {
  if (!IsWriting()) return false;
  const std::size_t waiting = std::exchange(position_, 0);
  failed_ = failed_ || !handle_->file.Write(handle_->buffer.data(), waiting);
  return !failed_;
}

bool BufferedFile::IsReading() const { return handle_ && !IsWriteMode(handle_->mode); }

bool BufferedFile::IsWriting() const { return handle_ && IsWriteMode(handle_->mode); }

// True when there is a byte to hand out.
bool BufferedFile::Fill() {
  if (position_ < filled_) return true;
  if (!IsReading() || failed_) return false;
  const std::optional<std::size_t> count = handle_->file.Read(handle_->buffer.data(), kBufferSize);
  failed_ = !count;
  position_ = 0;
  filled_ = count.value_or(0);
  return filled_ > 0;
}

std::size_t BufferedFile::Read(std::span<std::uint8_t> bytes) {
  std::size_t done = 0;
  while (done < bytes.size() && Fill()) {
    const std::size_t count = std::min(bytes.size() - done, filled_ - position_);
    std::copy_n(&handle_->buffer[position_], count, &bytes[done]);
    position_ += count;
    done += count;
  }
  return done;
}

bool BufferedFile::ReadLine(std::string& line, std::size_t size) {
  line.clear();
  if (!Fill()) return false;
  const std::size_t limit = std::max<std::size_t>(size, 3) - 2;
  while (line.size() < limit && Fill()) {
    const char* const begin = reinterpret_cast<const char*>(&handle_->buffer[position_]);
    const char* const end = begin + std::min(filled_ - position_, limit - line.size());
    const char* const stop = std::find_if(begin, end, [](char c) { return c == '\n' || c == 0; });
    line.append(begin, stop);
    position_ += stop - begin;
    if (stop != end) {
      ++position_;
      if (*stop == '\n') line += '\n';
      break;
    }
  }
  return true;
}

bool BufferedFile::ReadLongLineWide(std::wstring& line) {
  std::string narrow;
  const bool found = ReadLongLine(narrow);
  line = NarrowToWide(narrow);
  return found;
}

std::optional<std::span<const std::uint8_t>> BufferedFile::ReadRecord() {
  std::array<std::uint8_t, 2> length;
  if (!binary_ || Read(length) < length.size()) return std::nullopt;
  record_.resize(length[0] | length[1] << 8);
  if (Read(record_) < record_.size()) return std::nullopt;
  return record_;
}

bool BufferedFile::Append(std::span<const std::uint8_t> bytes) {
  while (!bytes.empty()) {
    if (position_ == kBufferSize) Flush();
    const std::size_t count = std::min(bytes.size(), kBufferSize - position_);
    std::copy_n(bytes.data(), count, &handle_->buffer[position_]);
    position_ += count;
    bytes = bytes.subspan(count);
  }
  return !failed_;
}

bool BufferedFile::WriteText(std::string_view text) {
  return IsWriting() && !binary_ &&
         Append({reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
}

bool BufferedFile::WriteWideText(std::wstring_view text) { return WriteText(WideToNarrow(text)); }

bool BufferedFile::WriteBytes(std::span<const std::uint8_t> bytes) {
  return IsWriting() && binary_ && Append(bytes);
}

bool BufferedFile::WriteRecord(std::span<const std::uint8_t> record) {
  if (record.size() > kLargestRecord) {
    failed_ = true;
    return false;
  }
  const std::uint8_t length[] = {static_cast<std::uint8_t>(record.size()),
                                 static_cast<std::uint8_t>(record.size() >> 8)};
  return WriteBytes(length) && WriteBytes(record);
}

}  // namespace wexa
