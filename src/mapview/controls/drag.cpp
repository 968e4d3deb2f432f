#include <algorithm>
#include <cstdlib>

#include "mapview/map_view.h"
#include "mapview/transform/trig_tables.h"

namespace wexa {
namespace {

// Dragging down zooms in.
void Zoom(ViewTransform& transform, int dy) {
  const float factor = 1 + 2 * static_cast<float>(dy) / static_cast<float>(transform.ScreenSpanX);
  transform.UserScale *= std::clamp(factor, 0.5f, 2.0f);
}

// The place under the pen follows it: a pixel across spans more longitude the farther the map is
// from the equator, as it is drawn.
void Pan(MapView& view, int dx, int dy) {
  // Keeps a drag over a pole finite.
  constexpr double kLeastCosine = 1e-6;
  const ViewTransform& transform = view.Transform;
  const int rotation = transform.RotationIndex;
  const double scale = transform.CurrentScale;
  const double east = dx * CosTable[rotation] - dy * SinTable[rotation];
  const double north = dx * SinTable[rotation] + dy * CosTable[rotation];
  const HalfTurnPosition centre = transform.ViewCentre;
  const double cos_latitude = std::max(transform.CentreCosLat, kLeastCosine);
  view.SetCentre(
      {centre.Latitude + north / scale, centre.Longitude - east / (scale * cos_latitude)});
}

bool StepReplay(TrackLayer& track, bool forward) {
  if (!track.ReplayCursor) return false;
  TrackPoint* neighbour = forward ? track.ReplayCursor->Next : track.ReplayCursor->Previous;
  if (neighbour) track.ReplayCursor = neighbour;
  return true;
}

// Moves the cursor over every whole segment that `remainder` covers, forward when it is positive,
// and returns what is left of it. A gap counts as `gap_length`, however long it is.
double Scrub(TrackPoint*& cursor, double remainder, double gap_length) {
  const bool forward = remainder > 0;
  while (TrackPoint* neighbour = forward ? cursor->Next : cursor->Previous) {
    const TrackPoint& start = forward ? *cursor : *neighbour;
    const double length = start.Flags.Has(TrackGapAfter) ? gap_length : start.DistanceToNext;
    if (length > std::abs(remainder)) return remainder;
    remainder += forward ? -length : length;
    cursor = neighbour;
  }
  return 0;
}

bool DragReplay(MapView& view, int dx, int dy) {
  const auto lock = view.LockTracks();
  TrackLayer& track = view.LiveTrack();
  double& remainder = view.Tracks.ReplayDragRemainder;
  if (dy == NoValue) {
    remainder = 0;
    return StepReplay(track, dx == 1);
  }

  if (!track.ReplayCursor) track.ReplayCursor = track.Last();
  const TrackPoint* before = track.ReplayCursor;
  if (!before) return false;
  const double pixel = 1.0 / view.Transform.CurrentScale;
  remainder = Scrub(track.ReplayCursor, remainder + 2.0 * dx * pixel, pixel / 2);
  return track.ReplayCursor != before;
}

}  // namespace

bool MapView::IsDraggable() const {
  return ViewState.Has(ViewDragZoom) || ViewState.Has(ViewPanning) || ViewState.Has(ViewReplay);
}

bool MapView::OnDrag(const PixelRect& client, int dx, int dy) {
  if (ViewState.Has(ViewDragZoom)) {
    if (std::abs(dy) < client.Height()) Zoom(Transform, dy);
    return true;
  }
  if (ViewState.Has(ViewPanning)) {
    // A step along the track is no distance to pan by.
    if (dy == NoValue) return false;
    Pan(*this, dx, dy);
    return true;
  }
  return ViewState.Has(ViewReplay) && DragReplay(*this, dx, dy);
}

}  // namespace wexa
