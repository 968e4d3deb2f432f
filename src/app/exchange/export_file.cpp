/*
 * Writes the live track with the marked points, or the route, to a text file through SaveDataFile,
 * whose callback hands an ExportSource to MainExportSettings. Format and content come from those
 * settings, so they and, for a selection, the ExportMark flags must be set before the call.
 */
#include "app/exchange/export_file.h"

#include "app/exchange/export_settings.h"
#include "app/storage/data_file.h"
#include "app/storage/track_file_lock.h"
#include "core/files/paths.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

constexpr SaveTexts kExportTexts{L"Saving...", kUnableToOpenFile};

}  // namespace

// The sums are updated before the tracks are locked. That lock ends on return, so it does not
// protect the section afterwards.
TrackSection GetTrackSection() {
  MainMapView->UpdateTrackSums();
  const auto lock = MainMapView->LockTracks();
  return MainMapView->LiveTrack().Section();
}

bool ExportSelection(const std::wstring& path) {
  MapView& view = *MainMapView;
  return SaveDataFile(path, BufferedFile::kWriteText, kExportTexts, [&](BufferedFile& file) {
           // Held until the writer is done, because Section refers to the live track. The
           // statistics must be computed from this same section first, as the export reads them
           // through a pointer.
           const TrackFileLock lock;
           const TrackSection section = GetTrackSection();
           view.ComputeStatistics(section);
           MainExportSettings.Export({.Points = view.Points.PointsList.Items(),
                                      .Section = section,
                                      .Statistics = &view.Statistics,
                                      .Title = ExtractFileTitle(path),
                                      .JoinFarPoints = view.ModeFlags.Has(ModeJoinFarPoints),
                                      .DisplayUnits = view.GetUnits()},
                                     file);
         }) == WriteResult::kWritten;
}

// Marks the route's points itself, so they need no earlier selection.
bool ExportRoute(const std::wstring& path) {
  const std::vector<Point*>& route = MainMapView->Navigation.Route.Items();
  // Declared outside the callback because Section refers to its first and last points while the
  // file is written.
  TrackChain way;
  for (Point* point : route) {
    point->Flags.Set(ExportMark);
    way.Append().Set({.longitude = point->LonHalfTurns,
                      .latitude = point->LatHalfTurns,
                      .style = MainExportSettings.RouteColour,
                      .zone_offset = 0,
                      .flags = Flags<TrackPointFlags>{}});
  }
  return SaveDataFile(path, BufferedFile::kWriteText, kExportTexts, [&](BufferedFile& file) {
           // JoinFarPoints keeps widely spaced route points on one line.
           MainExportSettings.Export({.Points = route,
                                      .Section = {way.First(), way.Last()},
                                      .Title = ExtractFileTitle(path),
                                      .JoinFarPoints = true},
                                     file);
         }) == WriteResult::kWritten;
}

}  // namespace wexa
