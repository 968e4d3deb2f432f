/*
 * Reads a route file into the main map view and writes it back, for a file of the user's choice as
 * well as for the default one. Loading replaces the whole route and may also add points to the
 * points list, so it can mark two files as modified. The default route's functions wrap the
 * general ones and settle RouteModified afterwards.
 */
#include "app/storage/route_file.h"

#include "app/screens/framework/message_boxes.h"
#include "app/settings/folders.h"
#include "app/storage/map_trim.h"
#include "core/drawing/busy_banner.h"
#include "core/files/paths.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

std::wstring DefaultRoutePath() { return ProgramFile(L"WexaVelmora.wgn"); }

// Returns the number of points that were added to the points list.
int ReplaceRoute(DataFileReader& reader, std::wstring_view group) {
  const BusyBanner banner(L"Loading route...");
  // The caller has made sure by now that the file is open; otherwise the present route would be
  // lost for nothing.
  MainMapView->ClearRoute();
  int added = 0;
  for (;;) {
    PauseForMapTrim(reader.Count());
    const auto line = reader.NextLine();
    if (!line) return added;
    const RoutePointRead read = MainMapView->ReadRoutePoint(*line, group);
    if (read == RoutePointRead::kAddedPoint) ++added;
    // Must come before the next NextLine, which turns any verdict but kTaken into damage.
    reader.Judge(LineReadOf(read));
  }
}

}  // namespace

ReadOutcome LoadRouteFile(const std::wstring& path) {
  DataFileReader reader(path);
  if (!reader.IsOpen()) return ReadOutcome::kNotOpened;
  const int added = ReplaceRoute(reader, Sprintf(L"It-%s", ExtractFileTitle(path)));
  StateFlags.Set(RouteModified);
  if (added > 0) {
    // The added points live in the points file, which now has to be saved as well.
    StateFlags.Set(PointsModified);
    ShowInfo(Sprintf(L" %d points added!", added));
  }
  return reader.Outcome();
}

bool SaveRouteFile(const std::wstring& path) {
  return SaveDataFile(path, BufferedFile::kWriteText, {L"Saving route...", kUnableToOpenFile},
                      [](BufferedFile& file) { MainMapView->WriteRoute(file); }) ==
         WriteResult::kWritten;
}

void LoadDefaultRoute() {
  SetAsideIfUnread(DefaultRoutePath(), LoadRouteFile(DefaultRoutePath()));
  // LoadRouteFile has set the flag, but this route came from the very file it would be saved to.
  // PointsModified is left alone, so added points still get saved.
  StateFlags.Clear(RouteModified);
}

bool SaveDefaultRoute() {
  StateFlags.Clear(RouteModified);
  if (SaveRouteFile(DefaultRoutePath())) return true;
  StateFlags.Set(RouteModified);
  return false;
}

}  // namespace wexa
