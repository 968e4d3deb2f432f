/*
 * Reads files while keeping account of whether all of their content was understood, and replaces
 * them through one write path that reports how it went. The reader sums bytes and verdicts, and
 * the resulting outcome decides whether the old file is first kept under another name. If that
 * fails, the path is barred and later writes to it are refused before the file is opened. Two
 * atomics shared by all saves decide whether a failure shows a box.
 */
#include "app/storage/data_file.h"

#include <algorithm>
#include <atomic>
#include <vector>

#include "app/screens/framework/message_boxes.h"
#include "core/drawing/busy_banner.h"
#include "core/text/format.h"
#include "platform/system/file.h"
#include "platform/system/file_system.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

constexpr std::uint64_t kMarkerBytes = 1;
constexpr std::uint64_t kRecordLengthBytes = 2;

// Filled at start-up, before another thread can save.
std::vector<std::wstring> barred_paths;

// kEveryTime holds while no DiskFullToldOnce lives. The outermost one sets kOnce, and the first
// full disk told under it moves that to kTold, which silences the rest.
enum class DiskFullTelling { kEveryTime, kOnce, kTold };
std::atomic<DiskFullTelling> disk_full_telling = DiskFullTelling::kEveryTime;
std::atomic<int> failures_told = 0;

// Takes the first free number, so an earlier copy is not overwritten: with ".unread1" present it
// gives ".unread2".
std::wstring UnusedAsideName(const std::wstring& path) {
  for (int number = 1;; ++number) {
    std::wstring name = Sprintf(L"%s.unread%d", path, number);
    if (!GetFileInfo(name)) return name;
  }
}

}  // namespace

DataFileReader::DataFileReader(std::wstring_view path) {
  if (file_.Open(path, BufferedFile::kRead) && file_.IsBinary()) bytes_ = kMarkerBytes;
}

// The verdict on a line is looked at only when the next one is asked for, so a caller must go on
// until nothing comes back, or the last line stays unchecked.
std::optional<std::string_view> DataFileReader::NextLine() {
  if (line_out_ && line_read_ != LineRead::kTaken) damaged_ = true;
  line_out_ = false;
  // A line that the caller does not judge keeps this verdict and counts as damage.
  line_read_ = LineRead::kNotMine;
  while (file_.ReadLongLine(line_)) {
    bytes_ += line_.size();
    if (!line_.ends_with('\n')) {
      damaged_ = true;
      continue;
    }
    ++count_;
    line_out_ = true;
    return line_;
  }
  return std::nullopt;
}

std::optional<std::span<const std::uint8_t>> DataFileReader::NextRecord() {
  const auto record = file_.ReadRecord();
  if (record) {
    ++count_;
    // The length prefix counts too: the marker and one record of 30 bytes make 1 + 2 + 30 = 33, to
    // be compared with the file size.
    bytes_ += kRecordLengthBytes + record->size();
  }
  return record;
}

ReadOutcome DataFileReader::Outcome() const {
  if (!IsOpen()) return ReadOutcome::kNotOpened;
  // Fewer bytes than the file holds means that reading stopped early, even if every piece handed
  // out made sense.
  return damaged_ || bytes_ < file_.FileSize() ? ReadOutcome::kPartial : ReadOutcome::kWhole;
}

ReadOutcome ReadLines(std::wstring_view path,
                      const std::function<LineRead(std::string_view)>& read_line) {
  const WaitCursor cursor;
  DataFileReader reader(path);
  while (const auto line = reader.NextLine()) reader.Judge(read_line(*line));
  return reader.Outcome();
}

void SetAsideIfUnread(const std::wstring& path, ReadOutcome outcome) {
  if (outcome == ReadOutcome::kWhole || !GetFileInfo(path)) return;
  const std::wstring aside = UnusedAsideName(path);
  // A copy leaves the readable part where the next start finds it, should this run crash.
  if (outcome == ReadOutcome::kPartial && CopyFile(path, aside)) return;
  // Reached when the file did not open or could not be copied.
  if (!RenameFile(path, aside)) barred_paths.push_back(path);
}

WriteResult WriteDataFile(const std::wstring& path, BufferedFile::Mode mode,
                          const std::function<void(BufferedFile&)>& write) {
  if (std::ranges::count(barred_paths, path) > 0) return WriteResult::kFailed;
  BufferedFile file;
  if (file.Open(path, mode)) write(file);
  return file.Commit();
}

std::wstring_view SaveFailureText(WriteResult result, std::wstring_view usual) {
  return result == WriteResult::kNoRoom ? kDiskFull : usual;
}

void ShowSaveFailure(WriteResult result, std::wstring_view usual) {
  if (result == WriteResult::kWritten || failures_told > 0) return;
  if (result == WriteResult::kNoRoom) {
    if (disk_full_telling == DiskFullTelling::kTold) return;
    auto once = DiskFullTelling::kOnce;
    // Only kOnce becomes kTold, so outside a scope every full disk is told. It happens before the
    // box opens, so a save run from the box's loop stays silent.
    disk_full_telling.compare_exchange_strong(once, DiskFullTelling::kTold);
  }
  ShowError(SaveFailureText(result, usual));
}

// A scope inside another leaves the telling to the outermost one, which may have told already.
DiskFullToldOnce::DiskFullToldOnce()
    : outermost_(disk_full_telling == DiskFullTelling::kEveryTime) {
  if (outermost_) disk_full_telling = DiskFullTelling::kOnce;
}

DiskFullToldOnce::~DiskFullToldOnce() {
  if (outermost_) disk_full_telling = DiskFullTelling::kEveryTime;
}

// A count rather than a flag, so that these scopes may overlap.
SaveFailuresTold::SaveFailuresTold() { ++failures_told; }

SaveFailuresTold::~SaveFailuresTold() { --failures_told; }

WriteResult SaveDataFile(const std::wstring& path, BufferedFile::Mode mode, const SaveTexts& texts,
                         const std::function<void(BufferedFile&)>& write) {
  WriteResult result;
  {
    // The block ends the banner and the wait cursor before an error box can appear.
    const BusyBanner banner(texts.banner);
    const WaitCursor cursor;
    result = WriteDataFile(path, mode, write);
  }
  ShowSaveFailure(result, texts.failure);
  return result;
}

}  // namespace wexa
