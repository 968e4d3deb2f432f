/*
 * Brings the points, track or route of an exchange file into the main view. Import does the common
 * part: it reads the file under a banner, reports a fault or a lack of content in a box, and only
 * then calls the function that changes the view. ImportFile merges points and replaces a layer's
 * track, while ImportRouteFile rebuilds the route from points or track vertices.
 */
#include "app/exchange/import_file.h"

#include <new>
#include <utility>

#include "app/screens/framework/message_boxes.h"
#include "app/storage/track_files.h"
#include "core/allocation.h"
#include "core/drawing/busy_banner.h"
#include "core/files/paths.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

// Why a file that was read has nothing for the request; empty when it has.
std::wstring_view Shortage(const ImportRequest& request, const ImportedData& data) {
  const bool points = request.Options.Has(ImportPoints);
  const bool track = request.Options.Has(ImportTrack);
  // With a budget, Importer::Read empties Track and fills ThinnedTrack, so both are looked at.
  const bool has_track = !data.Track.empty() || !data.ThinnedTrack.empty();
  // When both kinds are asked for, one of them is enough; if neither is there, the message is the
  // one about points.
  if ((points && !data.Points.empty()) || (track && has_track)) return {};
  return points ? kNoPointInFile : kNoTrackInFile;
}

std::wstring_view Failure(const ImportRequest& request, const ImportResult& result) {
  switch (result.Fault) {
    case ImportFault::kNone: return Shortage(request, result.Data);
    case ImportFault::kUnreadable: return kUnableToOpenFile;
    case ImportFault::kIncomplete: return kIncompleteFile;
    case ImportFault::kDamaged: return kDamagedFile;
  }
  return kUnableToOpenFile;
}

// Reads the file and hands what it holds to `take`, which says whether it could take it all. A
// file without anything of the kinds asked for would only empty what it replaces. Whatever runs
// out of memory is told once, after what it held is given back.
template <typename Take>
bool Import(const ImportRequest& request, std::wstring_view group, Take take) {
  bool out_of_memory = false;
  try {
    ImportResult result;
    {
      // The block takes the banner down before a message box opens or the view changes.
      const BusyBanner banner(L"Loading...");
      result = Importer::Read(request, group);
    }
    if (const std::wstring_view failure = Failure(request, result); !failure.empty()) {
      ShowError(failure);
      return false;
    }
    if (take(result.Data)) return true;
  } catch (const std::bad_alloc&) {
    out_of_memory = true;
  }
  if (out_of_memory) ReportMemoryError(kImportMemoryError);
  return false;
}

// False when memory ran out: what was listed stays.
bool MergePoints(const std::vector<Point>& points) {
  bool merged = true;
  for (const Point& point : points) {
    if (!MainMapView->MergePoint(point, MergeMode::kReuseEqual)) {
      merged = false;
      break;
    }
  }
  // Runs after a failure too, because the points merged before it stay in the list.
  MainMapView->ShufflePoints();
  StateFlags.Set(PointsModified);
  return merged;
}

bool AppendTrack(int layer, const std::vector<TrackSample>& track) {
  for (const TrackSample& sample : track) {
    if (!MainMapView->AppendTrackSample(sample, layer)) return false;
  }
  return true;
}

// The layer keeps its own track when memory runs out on the way.
bool ReplaceTrack(int layer, std::vector<TrackSample> track, ColourWord style) {
  // Copied before the layer is cleared: if the copy itself runs out of memory, the layer is still
  // untouched.
  const std::vector<TrackSample> before = MainMapView->TrackSamples(layer);
  for (TrackSample& sample : track) sample.style = style;
  MainMapView->ClearTrackLayer(layer);
  if (!AppendTrack(layer, track)) {
    MainMapView->ClearTrackLayer(layer);
    AppendTrack(layer, before);
    return false;
  }
  MainMapView->ThinTrack(layer);
  MarkTrackLayerModified(layer);
  return true;
}

// Works on its own copy, so the new name, icon and flags do not reach the caller's point. The
// number is the route's count before adding, plus one: after four points, Home becomes "05) Home".
void AppendToRoute(Point point) {
  MapView& view = *MainMapView;
  point.SetName(Sprintf(L"%02d) %s", view.Navigation.Route.Count() + 1, point.Name));
  point.SetIconName(L"Flag");
  for (const PointFlags flag :
       {PointRouteOnly, PointHideGroup, PointHideName, PointAlwaysShown, PointInactive}) {
    point.Flags.Set(flag);
  }
  // The point goes through the points list first and the route takes what MergePoint returns,
  // hence PointsModified below.
  view.AddToRoute(view.MergePoint(point, MergeMode::kReuseEqual));
  StateFlags.Set(PointsModified);
}

void ReplaceRoute(const ImportedData& data, std::wstring_view group) {
  // The route must be empty before the first AppendToRoute, which numbers points by the route's
  // count.
  MainMapView->ClearRoute();
  if (data.TrackComesFirst) {
    for (const ImportedVertex& vertex : data.Track) {
      AppendToRoute(Point(L"", group, vertex.Position.Latitude, vertex.Position.Longitude));
    }
  } else {
    for (const Point& point : data.Points) AppendToRoute(point);
  }
  StateFlags.Set(RouteModified);
}

}  // namespace

bool ImportFile(const ImportRequest& request) {
  const ColourWord style = request.Options.Has(ImportForceColour) ? MainImporter.TrackColour : 0;
  ImportRequest thinned = request;
  // Replaces whatever budget the caller gave, so that the reading thins the track for the layer
  // that will receive it.
  thinned.TrackBudget = MainMapView->Tracks.BudgetOf(CurrentTrackLayer);
  return Import(thinned, ExtractFileTitle(request.Path), [&](ImportedData& data) {
    // Points come first; if merging them fails, the layer's track is not touched.
    if (request.Options.Has(ImportPoints) && !MergePoints(data.Points)) return false;
    return !request.Options.Has(ImportTrack) ||
           ReplaceTrack(CurrentTrackLayer, std::move(data.ThinnedTrack), style);
  });
}

// The request should carry no TrackBudget together with ImportTrack: Importer::Read would then
// empty Track, from which ReplaceRoute builds the route when the track comes first.
bool ImportRouteFile(const ImportRequest& request) {
  const std::wstring group = Sprintf(L"It-%s", ExtractFileTitle(request.Path));
  if (!Import(request, group, [&](const ImportedData& data) {
        ReplaceRoute(data, group);
        return true;
      })) {
    return false;
  }
  ShowInfo(Sprintf(L"%d points chargés!", MainMapView->Navigation.Route.Count()));
  return true;
}

}  // namespace wexa
