/*
 * Opens the file choosers for tracks and routes. PathBuffer works in both directions: a save
 * chooser finds the proposed name there, and the chosen path comes back in it. The open choosers
 * then cut the folder out of that path.
 */
#include "app/screens/exchange/data_choosers.h"

#include "app/screens/framework/files/file_choosers.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/track/layer_list.h"
#include "app/settings/folders.h"
#include "app/storage/path_buffer.h"
#include "app/storage/track_file_name.h"
#include "core/files/paths.h"
#include "core/text/format.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

constexpr FileType kTrackFiles{L"Track file", L"*.wgt"};
constexpr FileType kRouteFiles{L"Navigation file", L"*.wgn"};

std::wstring NameOfLiveTrack() {
  // Held until the name is built, so that both ends belong to the same state of the track.
  const auto lock = MainMapView->LockTracks();
  const TrackLayer& track = MainMapView->LiveTrack();
  return BuildTrackFileName({track.First(), track.Last()}, TracePath);
}

bool ChooseFileIn(std::wstring& folder, const FileType& type) {
  if (!ChooseOpenFile(type, folder)) return false;
  folder = StripFileName(PathBuffer);
  return true;
}

}  // namespace

bool ChooseTrackSaveFile() {
  // Must come first, since NameOfLiveTrack reads the first and last points, which an empty track
  // lacks.
  if (!HasTrackToSave()) return RefuseToSave(kNoTrackToSave);
  PathBuffer = L"Trc-" + NameOfLiveTrack();
  return ChooseSaveFile(kTrackFiles, TracePath, L".wgt");
}

bool ChooseRouteSaveFile() {
  const std::vector<Point*>& route = MainMapView->Navigation.Route.Items();
  if (route.empty()) return RefuseToSave(kNoRouteToSave);
  // The route is named after its last point, whose name may contain slashes that would read as
  // folders.
  PathBuffer = WithoutSlashes(Sprintf(L"Nav-%s", route.back()->Name));
  return ChooseSaveFile(kRouteFiles, NavigatePath, L".wgn");
}

bool ChooseTrackFile() { return ChooseFileIn(TracePath, kTrackFiles); }

bool ChooseRouteFile() { return ChooseFileIn(NavigatePath, kRouteFiles); }

bool HasTrackToSave() { return TrackPointsIn(kLiveLayer) > 1; }

bool RefuseToSave(std::wstring_view reason) {
  PathBuffer.clear();
  ShowError(reason);
  return false;
}

}  // namespace wexa
