/*
 * Carries out the map view's track operations by handing them to the layers. The operations that
 * take the track lock hold it until they return, so the points they touch cannot move or vanish
 * meanwhile. Points go out as sample values rather than pointers, which would be good only under
 * the lock. Additions go through Tracks.Append, which also clears the averager when the layer is
 * the live one.
 */
#include "mapview/map_view.h"

namespace wexa {
namespace {

constexpr int kCopiedPointError = 619;

std::optional<TrackSample> ValuesOf(const TrackPoint* point) {
  return point ? std::optional(point->GetSample()) : std::nullopt;
}

}  // namespace

void MapView::ClearTrackLayer(int layer) {
  const Guard view_lock = LockView();
  // The view lock is taken before the track lock. Code that needs both must keep this order, or
  // two threads could wait for each other for ever.
  const Guard track_lock = LockTracks();
  Tracks.Layers[layer].Clear();
  if (layer != kLiveLayer) return;

  Tracks.Averager.Clear();
  ViewState.Clear(ViewSelection);
  if (!ViewState.Has(ViewReplay)) return;
  // Panning ends the navigation, which only the UI thread may touch.
  if (std::this_thread::get_id() == ui_thread_) {
    StartManualPan();
  } else {
    replay_interrupted_ = true;
  }
}

void MapView::AppendTrackPoint(const TrackPoint& source, int layer) {
  const Guard lock = LockTracks();
  Tracks.Append(layer, kCopiedPointError, [&](TrackPoint& point) {
    point.Set({.longitude = source.Longitude,
               .latitude = source.Latitude,
               .style = source.Style,
               .zone_offset = 0,
               .flags = source.Flags});
    return true;
  });
}

bool MapView::AppendTrackSample(const TrackSample& sample, int layer) {
  const Guard lock = LockTracks();
  return Tracks.Append(layer, kCopiedPointError, [&](TrackPoint& point) {
    point.Set(sample);
    return true;
  });
}

std::vector<TrackSample> MapView::TrackSamples(int layer) const {
  const Guard lock = LockTracks();
  std::vector<TrackSample> samples;
  samples.reserve(Tracks.Layers[layer].Count());
  for (const TrackPoint& point : Tracks.Layers[layer]) samples.push_back(point.GetSample());
  return samples;
}

void MapView::MarkTrackGap(int layer) {
  const Guard lock = LockTracks();
  Tracks.Layers[layer].MarkGapAtEnd();
}

void MapView::ThinTrack(int layer) {
  const Guard lock = LockTracks();
  // With the default budget indexes the live layer is thinned above 7,500 points and the others
  // above 2,500. A layer within its budget is left as it is.
  Tracks.Layers[layer].Thin(Tracks.BudgetOf(layer));
}

float MapView::UpdateTrackSums() {
  const Guard lock = LockTracks();
  // This must come before Km() is read, as it brings the sums up to date with the current join
  // setting.
  LiveTrack().NumberPoints(ModeFlags.Has(ModeJoinFarPoints));
  return LiveTrack().Sums().Km();
}

void MapView::RecomputeTrackAverages() {
  const Guard lock = LockTracks();
  for (TrackPoint& point : LiveTrack()) point.Smooth();
}

std::optional<TrackSample> MapView::LastTrackPoint() const {
  const Guard lock = LockTracks();
  return ValuesOf(LiveTrack().Last());
}

std::optional<TrackSample> MapView::NearestTrackPoint(HalfTurnPosition position,
                                                      float radius_km) const {
  const Guard lock = LockTracks();
  return ValuesOf(LiveTrack().NearestPoint(position, radius_km));
}

int MapView::StabilisedCourse() const {
  const TrackPoint* last = LiveTrack().Last();
  return last && ModeFlags.Has(ModeRecording) ? last->Course : Fix.Course;
}

}  // namespace wexa
