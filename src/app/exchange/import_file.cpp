#include "app/exchange/import_file.h"

#include "app/screens/framework/message_boxes.h"
#include "app/storage/track_files.h"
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
  if ((points && !data.Points.empty()) || (track && !data.Track.empty())) return {};
  return points ? kNoPointInFile : kNoTrackInFile;
}

// Reads the file and hands what it holds to `take`. A file without anything of the kinds asked for
// would only empty what it replaces.
template <typename Take>
bool Import(const ImportRequest& request, std::wstring_view group, Take take) {
  std::optional<ImportedData> data;
  {
    const BusyBanner banner(L"Loading...");
    data = Importer::Read(request, group);
  }
  const std::wstring_view failure = data ? Shortage(request, *data) : kUnableToOpenFile;
  if (!failure.empty()) {
    ShowError(failure);
    return false;
  }
  take(*data);
  return true;
}

void MergePoints(const std::vector<Point>& points) {
  for (const Point& point : points) MainMapView->MergePoint(point, MergeMode::kReuseEqual);
  MainMapView->ShufflePoints();
  StateFlags.Set(PointsModified);
}

void ReplaceTrack(int layer, const std::vector<ImportedVertex>& track, ColourWord style) {
  MainMapView->ClearTrackLayer(layer);
  TrackPoint point;
  point.Style = style;
  for (const ImportedVertex& vertex : track) {
    point.Latitude = vertex.Position.Latitude / kDegreesPerHalfTurn;
    point.Longitude = vertex.Position.Longitude / kDegreesPerHalfTurn;
    MainMapView->AppendTrackPoint(point, layer);
    if (vertex.EndsSegment) MainMapView->MarkTrackGap(layer);
  }
  MainMapView->ThinTrack(layer);
  MarkTrackLayerModified(layer);
}

void AppendToRoute(Point point) {
  MapView& view = *MainMapView;
  point.SetName(Sprintf(L"%02d) %s", view.Navigation.Route.Count() + 1, point.Name));
  point.SetIconName(L"Flag");
  for (const PointFlags flag :
       {PointRouteOnly, PointHideGroup, PointHideName, PointAlwaysShown, PointInactive}) {
    point.Flags.Set(flag);
  }
  view.AddToRoute(view.MergePoint(point, MergeMode::kReuseEqual));
  StateFlags.Set(PointsModified);
}

void ReplaceRoute(const ImportedData& data, std::wstring_view group) {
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
  return Import(request, ExtractFileTitle(request.Path), [&](const ImportedData& data) {
    if (request.Options.Has(ImportPoints)) MergePoints(data.Points);
    if (request.Options.Has(ImportTrack)) ReplaceTrack(CurrentTrackLayer, data.Track, style);
  });
}

bool ImportRouteFile(const ImportRequest& request) {
  const std::wstring group = Sprintf(L"It-%s", ExtractFileTitle(request.Path));
  if (!Import(request, group, [&](const ImportedData& data) { ReplaceRoute(data, group); })) {
    return false;
  }
  ShowInfo(Sprintf(L"%d points chargés!", MainMapView->Navigation.Route.Count()));
  return true;
}

}  // namespace wexa
