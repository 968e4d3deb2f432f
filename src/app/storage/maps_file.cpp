/*
 * Loads and saves the list of maps, leaving the record format to the main map view and the
 * handling of damaged files and failed writes to the shared data file functions.
 */
#include "app/storage/maps_file.h"

#include "app/settings/folders.h"
#include "app/storage/data_file.h"
#include "core/drawing/busy_banner.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

std::wstring MapsPath() { return ProgramFile(L"WexaVelmora.wgm"); }

}  // namespace

void LoadMapsFile() {
  const BusyBanner banner(L"Loading maps...");
  const ReadOutcome outcome = ReadLines(
      MapsPath(), [](std::string_view line) { return MainMapView->ReadStateRecord(line); });
  SetAsideIfUnread(MapsPath(), outcome);
  StateFlags.Clear(MapsModified);
}

bool SaveMapsFile() {
  // Cleared before the write, not after it, so that a change marked while the file is being
  // written keeps its mark for the next save.
  StateFlags.Clear(MapsModified);
  const WriteResult result =
      SaveDataFile(MapsPath(), BufferedFile::kWriteText, {L"Saving maps...", kUnableToSaveConfig},
                   [](BufferedFile& file) { MainMapView->WriteMapRecords(file); });
  if (result == WriteResult::kWritten) return true;
  StateFlags.Set(MapsModified);
  return false;
}

}  // namespace wexa
