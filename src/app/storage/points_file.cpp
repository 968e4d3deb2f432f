#include "app/storage/points_file.h"

#include "app/settings/folders.h"
#include "app/storage/data_file.h"
#include "app/storage/map_trim.h"
#include "core/drawing/busy_banner.h"
#include "core/files/deferred_removals.h"
#include "core/globals/options.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

std::wstring PointsPath() { return ProgramFile(L"WexaVelmora.wgp"); }

// A point that the file holds twice is listed once, as it first came.
void AddPoint(Point& point) {
  point.UpdateProjection();
  MainMapView->MergePoint(point, MergeMode::kKeepEqual);
}

// False at the end of the file.
bool ReadNextPoint(DataFileReader& reader) {
  Point point;
  if (reader.IsBinary()) {
    const auto record = reader.NextRecord();
    if (record) point.ReadBinaryRecord(*record) ? AddPoint(point) : reader.MarkDamaged();
    return record.has_value();
  }
  const auto line = reader.NextLine();
  if (!line) return false;
  const LineRead read = point.ReadRecord(*line);
  if (read == LineRead::kTaken) AddPoint(point);
  reader.Judge(read);
  return true;
}

}  // namespace

void LoadPointsFile() {
  const BusyBanner banner(L"Loading points...");
  const WaitCursor cursor;
  DataFileReader reader(PointsPath());
  do {
    PauseForMapTrim(reader.Count());
  } while (ReadNextPoint(reader));
  SetAsideIfUnread(PointsPath(), reader.Outcome());
  MainMapView->ShufflePoints();
  StateFlags.Clear(PointsModified);
}

bool SavePointsFile() {
  StateFlags.Clear(PointsModified);
  const auto mode =
      OptionFlags.Has(OldSavingFormat) ? BufferedFile::kWriteText : BufferedFile::kWriteBinary;
  const WriteResult result =
      SaveDataFile(PointsPath(), mode, {L"Saving points...", kUnableToSaveConfig},
                   [](BufferedFile& file) { MainMapView->WritePoints(file); });
  if (result != WriteResult::kWritten) {
    StateFlags.Set(PointsModified);
    return false;
  }
  // The memos of deleted points go only now that their points are gone from the file too.
  RemoveFilesAwaitingSave();
  return true;
}

}  // namespace wexa
