#include "app/storage/track_journal.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>
#include <vector>

#include "app/settings/folders.h"
#include "core/drawing/busy_banner.h"
#include "core/geo/lat_lon.h"
#include "mapview/map_view.h"
#include "platform/system/file.h"
#include "platform/system/file_system.h"

namespace wexa {
namespace {

File OpenTrackJournal(File::Mode mode) { return File(TrackJournalFile(), mode); }

// The journal stays open from one fix to the next, under the track-file lock: opening and closing
// it cost more than the record. Each record still goes straight to the system, so it outlives a
// kill once its fix is taken; and a journal that has been moved or removed meanwhile is opened
// again where its name now leads.
File held_journal;

File& JournalToAppendTo() {
  if (!held_journal.IsAt(TrackJournalFile())) held_journal = OpenTrackJournal(File::Mode::kAppend);
  return held_journal;
}

// A fix that was too near to make a point of its own has still given the last point its time.
bool Ends(const TrackSample& last, const GpsFix& fix) {
  if (!IsPlausible(fix)) return false;
  const GroundOffset offset =
      OffsetBetween({last.latitude, last.longitude},
                    {fix.Latitude / kDegreesPerHalfTurn, fix.Longitude / kDegreesPerHalfTurn});
  return std::abs(ToRunTime({last.time, last.zone_offset}) - fix.Time) * kSecondsPerDay < 0.5 &&
         offset.Length() * kKmPerHalfTurn <= MainMapView->Tracks.MinTrackPointDistance;
}

}  // namespace

std::wstring TrackJournalFile() { return ProgramTempFolder + L"\\WexaVelmoraTrc.raw"; }

WriteResult AppendToTrackJournal(const GpsFix& fix) {
  File& journal = JournalToAppendTo();
  if (!journal) return std::exchange(journal, {}).Close();
  // A record torn by a crash or a full disk would put all later ones out of step.
  const std::uint64_t size = journal.Size();
  const std::uint64_t torn = size % kGpsFixRecordSize;
  if (torn != 0 && !TruncateFile(TrackJournalFile(), size - torn)) {
    held_journal = {};
    return WriteResult::kFailed;
  }
  if (!journal.Write(PackGpsFix(fix))) return std::exchange(journal, {}).Close();
  return WriteResult::kWritten;
}

void TruncateTrackJournal() {
  held_journal = {};
  OpenTrackJournal(File::Mode::kTruncate).Close();
}

std::uint64_t TrackJournalRecords() {
  const auto journal = GetFileInfo(TrackJournalFile());
  return journal && !journal->is_folder ? journal->size / kGpsFixRecordSize : 0;
}

std::optional<GpsFix> TrackJournalFix(std::uint64_t record) {
  File journal = OpenTrackJournal(File::Mode::kRead);
  std::array<std::uint8_t, kGpsFixRecordSize> bytes;
  const bool read = record < journal.Size() / bytes.size() && journal.Seek(record * bytes.size()) &&
                    journal.Read(bytes.data(), bytes.size()) == bytes.size();
  return read ? std::optional(UnpackGpsFix(bytes)) : std::nullopt;
}

ReadOutcome ReplayTrackJournal(std::uint64_t first, std::uint64_t end) {
  end = std::min(end, TrackJournalRecords());
  if (first >= end) return ReadOutcome::kWhole;

  BufferedFile journal;
  if (!journal.Open(TrackJournalFile(), BufferedFile::kReadRaw)) return ReadOutcome::kNotOpened;
  const BusyBanner banner(L"Restoration...");
  std::vector<GpsFix> fixes;
  std::array<std::uint8_t, kGpsFixRecordSize> record;
  while (fixes.size() < end && journal.Read(record) == record.size()) {
    fixes.push_back(UnpackGpsFix(record));
  }
  // A run may have died between saving the track and emptying the journal, and the next one may
  // have added fixes of its own before it died too: the track already holds those up to its end.
  auto replayed =
      fixes.begin() + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(first, fixes.size()));
  if (const std::optional<TrackSample> last = MainMapView->LastTrackPoint()) {
    const auto ending = std::ranges::find_if(fixes.rbegin(), fixes.rend(),
                                             [&](const GpsFix& fix) { return Ends(*last, fix); });
    if (ending != fixes.rend()) replayed = std::max(replayed, ending.base());
  }
  if (replayed == fixes.end() && fixes.size() == end) return ReadOutcome::kWhole;
  for (; replayed != fixes.end(); ++replayed) {
    if (IsPlausible(*replayed)) MainMapView->AddFix(*replayed, /*smooth=*/false);
  }
  MainMapView->RecomputeTrackAverages();
  return fixes.size() == end ? ReadOutcome::kWhole : ReadOutcome::kPartial;
}

}  // namespace wexa
