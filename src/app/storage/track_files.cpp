/*
 * Moves whole track layers between the map view and their files. Saving has two stages: an inner
 * function writes under the track-file lock and returns a result, which Reported then turns into a
 * message and a bool. A bit mask remembers the layers whose own files are behind; marking sets a
 * bit and writing that file clears it. Writing the live layer's own file also empties the journal,
 * while a plain write to another path, such as the backup, touches neither mask nor journal.
 */
#include "app/storage/track_files.h"

#include "app/settings/folders.h"
#include "app/storage/map_trim.h"
#include "app/storage/track_file_lock.h"
#include "app/storage/track_journal.h"
#include "core/drawing/busy_banner.h"
#include "core/globals/options.h"
#include "core/text/format.h"
#include "core/time/calendar_time.h"
#include "mapview/map_view.h"
#include "platform/system/file_system.h"

namespace wexa {
namespace {

// The time is copied out under the view's lock, so no pointer into the layer is used after the
// lock is gone. No value means an empty layer.
std::optional<DayStamp> FirstPointTime(int layer) {
  const auto lock = MainMapView->LockTracks();
  const TrackPoint* first = MainMapView->Tracks.Layers[layer].First();
  return first ? std::optional(first->Time) : std::nullopt;
}

bool IsLayerEmpty(int layer) { return !FirstPointTime(layer); }

// False at the end of the file.
bool ReadNextPoint(DataFileReader& reader, int layer, std::optional<ColourWord> style) {
  if (reader.IsBinary()) {
    const auto record = reader.NextRecord();
    // A record that the view refuses marks the file damaged but does not end the loop: the result
    // depends only on whether a record was there, so later good points are still loaded.
    if (record && !MainMapView->ReadBinaryTrackPoint(*record, layer, style)) reader.MarkDamaged();
    return record.has_value();
  }
  const auto line = reader.NextLine();
  if (line) reader.Judge(MainMapView->ReadTrackPoint(*line, layer, style));
  return line.has_value();
}

WriteResult WriteLayer(int layer, const std::wstring& path, TrackFileForm form) {
  const TrackFileLock lock;
  // An empty layer leaves an empty file, without even the binary marker.
  if (IsLayerEmpty(layer)) return WriteDataFile(path, BufferedFile::kWriteText, [](auto&) {});

  const BusyBanner banner(layer == kLiveLayer ? L"Saving track..."
                                              : Sprintf(L"Saving layer %d...", layer));
  const auto mode =
      form == TrackFileForm::kBinary ? BufferedFile::kWriteBinary : BufferedFile::kWriteText;
  return WriteDataFile(path, mode,
                       [&](BufferedFile& file) { MainMapView->WriteTrackLayer(file, layer); });
}

unsigned LayerBit(int layer) { return 1U << layer; }

// No fix may reach the journal between the two steps: it would be in neither file. A layer that
// could not be written stays marked, for the next save to try again.
WriteResult WriteOwnFile(int layer) {
  const TrackFileLock lock;
  // Cleared before the write, not after it: a change that another thread marks during the write
  // then keeps its bit and is saved next time. Clearing afterwards would wipe out that mark.
  ModifiedTrackLayers &= ~LayerBit(layer);
  const auto form =
      OptionFlags.Has(OldSavingFormat) ? TrackFileForm::kText : TrackFileForm::kBinary;
  const WriteResult result = WriteLayer(layer, TrackLayerFile(layer), form);
  if (result != WriteResult::kWritten) {
    ModifiedTrackLayers |= LayerBit(layer);
    return result;
  }
  // The journal is emptied only once the layer is safely on disk.
  if (layer == kLiveLayer) TruncateTrackJournal();
  return result;
}

// The outer lock spans both steps, and WriteOwnFile takes it again. Released in between, it would
// let a fix into the cleared layer before the empty file is written.
WriteResult ClearAndWrite(int layer) {
  const TrackFileLock lock;
  MainMapView->ClearTrackLayer(layer);
  return WriteOwnFile(layer);
}

// A fix recorded between the save and the deletion would be lost.
WriteResult WriteAndClearLiveTrack(const std::wstring& path) {
  const TrackFileLock lock;
  const WriteResult result = WriteLayer(kLiveLayer, path, TrackFileForm::kText);
  return result == WriteResult::kWritten ? ClearAndWrite(kLiveLayer) : result;
}

// Comes after the track-file lock is released, so that recording goes on behind the box.
bool Reported(WriteResult result) {
  ShowSaveFailure(result, kUnableToOpenFile);
  return result == WriteResult::kWritten;
}

// Named after the track's first point: a start on 15 June 2010 at 14:25:30 gives
// "100615-142530.wgt".
std::wstring ArchiveFile(DayStamp start) {
  const CalendarTime time = DaysToSystemTime(start);
  return Sprintf(L"%s\\%02d%02d%02d-%02d%02d%02d.wgt", TraceArchivePath, time.year % 100,
                 time.month, time.day, time.hour, time.minute, time.second);
}

}  // namespace

std::wstring TrackLayerFile(int layer) {
  return Sprintf(L"%s\\%s%d.trc", MainMapView->ProgramFolder, ProgramName, layer);
}

std::wstring TrackBackupFile() {
  return Sprintf(L"%s\\%s.bak", MainMapView->ProgramFolder, ProgramName);
}

ReadOutcome LoadTrackLayer(int layer, const std::wstring& path, std::optional<ColourWord> style,
                           TrackLoad how) {
  const TrackFileLock lock;
  const BusyBanner banner(layer == kLiveLayer ? L"Loading track..."
                                              : Sprintf(L"loading track %d...", layer));
  DataFileReader reader(path);
  // Checked before the layer is cleared, so replacing a track with a file that cannot be opened
  // keeps the old points.
  if (!reader.IsOpen()) return ReadOutcome::kNotOpened;
  if (how == TrackLoad::kReplace) MainMapView->ClearTrackLayer(layer);
  MainMapView->MarkTrackGap(layer);
  do {
    PauseForMapTrim(reader.Count());
  } while (ReadNextPoint(reader, layer, style));
  MainMapView->ThinTrack(layer);
  // Only binary records carry the smoothed values.
  if (layer == kLiveLayer && !reader.IsBinary()) MainMapView->RecomputeTrackAverages();
  return reader.Outcome();
}

bool SaveTrackLayerFile(int layer, const std::wstring& path, TrackFileForm form) {
  return Reported(WriteLayer(layer, path, form));
}

bool SaveTrackLayer(int layer) { return Reported(WriteOwnFile(layer)); }

void MarkTrackLayerModified(int layer) { ModifiedTrackLayers |= LayerBit(layer); }

bool HasModifiedTrackLayers() { return ModifiedTrackLayers != 0; }

bool SaveModifiedTrackLayers() {
  bool saved = true;
  for (int layer = 0; layer < kTrackLayerCount; ++layer) {
    // SaveTrackLayer stands to the left of && so that it runs even after an earlier layer has
    // failed. The other way round, one failure would skip all later layers.
    if ((ModifiedTrackLayers & LayerBit(layer)) != 0) saved = SaveTrackLayer(layer) && saved;
  }
  return saved;
}

void DeleteTrackLayer(int layer) {
  // Clear first, then mark. In the other order a save on another thread could take the mark, write
  // the old points and leave the deletion unsaved.
  MainMapView->ClearTrackLayer(layer);
  MarkTrackLayerModified(layer);
}

void StartNewLiveTrack() { Reported(ClearAndWrite(kLiveLayer)); }

bool MoveTrackToFile(const std::wstring& path) { return Reported(WriteAndClearLiveTrack(path)); }

bool SaveTrackBackup() {
  // With no points and no backup yet, the save below still runs and creates an empty file.
  if (IsLayerEmpty(kLiveLayer) && GetFileInfo(TrackBackupFile())) return true;
  return SaveTrackLayerFile(kLiveLayer, TrackBackupFile(), TrackFileForm::kBinary);
}

void ArchiveTrack() {
  const std::optional<DayStamp> start = FirstPointTime(kLiveLayer);
  // The start time names the file, so a track without points is not archived. The result of the
  // move can be dropped, because a failed write leaves the live track in place.
  if (!MainMapView->ModeFlags.Has(ModeArchiveTrack) || TraceArchivePath.empty() || !start) return;
  MoveTrackToFile(ArchiveFile(*start));
}

}  // namespace wexa
