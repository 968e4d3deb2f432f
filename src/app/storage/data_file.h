#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "core/files/buffered_file.h"
#include "core/records/line_read.h"

namespace wexa {

// What the loads and saves of the program's own files have in common.

enum class ReadOutcome {
  kWhole,
  kNotOpened,  // missing, or there but unreadable
  kPartial,    // damaged, or the disk failed on the way
};

// Hands out the lines or records of a file, and notices whether they were all of it and made
// sense. A text line counts only when the caller tells, before the next, that a record reader took
// it; a line without its line end is not handed out at all, for its last field may have been cut
// to another number.
class DataFileReader {
 public:
  explicit DataFileReader(std::wstring_view path);

  bool IsOpen() const { return file_.IsOpen(); }
  bool IsBinary() const { return file_.IsBinary(); }
  // The number of lines or records handed out.
  std::size_t Count() const { return count_; }

  // Nothing at the end. Each is valid until the next call.
  std::optional<std::string_view> NextLine();
  std::optional<std::span<const std::uint8_t>> NextRecord();

  // The last record made no sense.
  void MarkDamaged() { damaged_ = true; }
  // What the record readers made of the last line.
  void Judge(LineRead read) { line_read_ = read; }

  // Once the end is reached.
  ReadOutcome Outcome() const;

 private:
  BufferedFile file_;
  std::string line_;
  std::size_t count_ = 0;
  std::uint64_t bytes_ = 0;
  bool damaged_ = false;
  bool line_out_ = false;
  LineRead line_read_ = LineRead::kNotMine;
};

// Offers every line of a text file to `read_line`, under the wait cursor.
ReadOutcome ReadLines(std::wstring_view path,
                      const std::function<LineRead(std::string_view)>& read_line);

// For start-up: the next save would replace a file that could not be read in full by the little
// that was understood of it. This keeps it as "NAME.unread1" (2, 3, ...), or else bars that save.
void SetAsideIfUnread(const std::wstring& path, ReadOutcome outcome);

// Replaces the file by what `write` writes. After a failure the old file is whole.
[[nodiscard]] WriteResult WriteDataFile(const std::wstring& path, BufferedFile::Mode mode,
                                        const std::function<void(BufferedFile&)>& write);

inline constexpr std::wstring_view kUnableToSaveConfig = L"Unable to save config!";
inline constexpr std::wstring_view kUnableToOpenFile = L"Unable to open file!";
inline constexpr std::wstring_view kDiskFull = L"Unable to save: the disk is full!";

// What a box says of a save that failed: `usual`, unless the disk was full.
std::wstring_view SaveFailureText(WriteResult result, std::wstring_view usual);

// Shows that box, captioned "Error!", after a failure.
void ShowSaveFailure(WriteResult result, std::wstring_view usual);

// While one lives, a full disk is told only at the first save that it fails: when several files are
// saved together every one would fail alike, each with a box of its own. Scopes may nest.
class DiskFullToldOnce {
 public:
  DiskFullToldOnce();
  ~DiskFullToldOnce();
  DiskFullToldOnce(const DiskFullToldOnce&) = delete;
  DiskFullToldOnce& operator=(const DiskFullToldOnce&) = delete;

 private:
  bool outermost_;
};

// While one lives, no failed save is told: for the saves that try again what has been told already.
class SaveFailuresTold {
 public:
  SaveFailuresTold();
  ~SaveFailuresTold();
  SaveFailuresTold(const SaveFailuresTold&) = delete;
  SaveFailuresTold& operator=(const SaveFailuresTold&) = delete;
};

struct SaveTexts {
  std::wstring_view banner;
  std::wstring_view failure;
};

// WriteDataFile under the busy banner and the wait cursor, with an error box after a failure.
WriteResult SaveDataFile(const std::wstring& path, BufferedFile::Mode mode, const SaveTexts& texts,
                         const std::function<void(BufferedFile&)>& write);

}  // namespace wexa
