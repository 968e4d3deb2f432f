#include "app/storage/track_journal.h"

#include <array>
#include <cmath>

#include "app/settings/folders.h"
#include "core/drawing/busy_banner.h"
#include "core/geo/lat_lon.h"
#include "mapview/map_view.h"
#include "platform/system/file.h"
#include "platform/system/file_system.h"

namespace wexa {
namespace {

File OpenTrackJournal(File::Mode mode) { return File(TrackJournalFile(), mode); }

// After a power cut a file may end in zeros, or in anything.
bool IsPlausible(const GpsFix& fix) {
  return IsOnGlobe({fix.Latitude, fix.Longitude}) && fix != GpsFix{} &&
         std::isfinite(fix.Speed + fix.Altitude + fix.Signal + fix.Time);
}

std::optional<GpsFix> LastJournalFix() {
  File journal = OpenTrackJournal(File::Mode::kRead);
  const std::uint64_t count = journal.Size() / kGpsFixRecordSize;
  std::array<std::uint8_t, kGpsFixRecordSize> record;
  const bool read = count > 0 && journal.Seek((count - 1) * record.size()) &&
                    journal.Read(record.data(), record.size()) == record.size();
  return read ? std::optional(UnpackGpsFix(record)) : std::nullopt;
}

// A fix that was too near to make a point of its own has still given the last point its time.
bool EndsLiveTrack(const GpsFix& fix) {
  const std::optional<TrackSample> last = MainMapView->LastTrackPoint();
  if (!last || !IsPlausible(fix)) return false;
  const GroundOffset offset =
      OffsetBetween({last->latitude, last->longitude},
                    {fix.Latitude / kDegreesPerHalfTurn, fix.Longitude / kDegreesPerHalfTurn});
  return std::abs(last->time - fix.Time) * kSecondsPerDay < 0.5 &&
         offset.Length() * kKmPerHalfTurn <= MainMapView->Tracks.MinTrackPointDistance;
}

}  // namespace

std::wstring TrackJournalFile() { return ProgramTempFolder + L"\\WexaVelmoraTrc.raw"; }

void AppendToTrackJournal(const GpsFix& fix) {
  File journal = OpenTrackJournal(File::Mode::kAppend);
  if (!journal) return;
  // A record torn by a crash or a full disk would put all later ones out of step.
  const std::uint64_t size = journal.Size();
  const std::uint64_t torn = size % kGpsFixRecordSize;
  if (torn != 0 && !TruncateFile(TrackJournalFile(), size - torn)) return;
  journal.Write(PackGpsFix(fix));
  journal.Close();
}

void TruncateTrackJournal() { OpenTrackJournal(File::Mode::kTruncate).Close(); }

bool TrackJournalHoldsFixes() {
  const auto journal = GetFileInfo(TrackJournalFile());
  return journal && !journal->is_folder && journal->size >= kGpsFixRecordSize;
}

ReadOutcome ReplayTrackJournal() {
  // The run may have died between saving the track and emptying the journal.
  if (const auto last = LastJournalFix(); last && EndsLiveTrack(*last)) return ReadOutcome::kWhole;

  BufferedFile journal;
  if (!journal.Open(TrackJournalFile(), BufferedFile::kReadRaw)) return ReadOutcome::kNotOpened;
  const BusyBanner banner(L"Restoration...");
  std::uint64_t unread = journal.FileSize() / kGpsFixRecordSize;
  std::array<std::uint8_t, kGpsFixRecordSize> record;
  for (; unread > 0 && journal.Read(record) == record.size(); --unread) {
    const GpsFix fix = UnpackGpsFix(record);
    if (IsPlausible(fix)) MainMapView->AddFix(fix, /*smooth=*/false);
  }
  MainMapView->RecomputeTrackAverages();
  return unread == 0 ? ReadOutcome::kWhole : ReadOutcome::kPartial;
}

}  // namespace wexa
