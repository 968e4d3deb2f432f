/*
 * Places the selection and replay cursors on the live track and tells when the two mark a selected
 * section. The methods that move a cursor hold the track lock while they look up a point and store
 * it.
 */
#include "mapview/map_view.h"

namespace wexa {
namespace {

constexpr float kSelectionSnapKm = 0.01f;

}  // namespace

void MapView::SetSelectionCursor() {
  SetManualZoom();
  const Guard lock = LockTracks();
  TrackLayer& track = LiveTrack();
  if (ViewState.Has(ViewReplay)) {
    // Both cursors start on the same point, so SelectedSection gives nothing until they part.
    track.SelectionCursor = track.ReplayCursor;
  } else {
    Tracks.SelectionPosition = Transform.ViewCentre;
    track.SelectionCursor = track.NearestPoint(Transform.ViewCentre, kSelectionSnapKm);
    ViewState.Set(ViewPanning);
  }
  ViewState.Set(ViewSelection);
}

void MapView::SetReplayCursorAtCentre() {
  const Guard lock = LockTracks();
  TrackPoint* const nearest = LiveTrack().NearestPoint(Transform.ViewCentre, 0);
  StartReplayAt(nearest ? nearest : LiveTrack().Last());
}

void MapView::SetReplayCursorAtNumber(int number) {
  const Guard lock = LockTracks();
  StartReplayAt(LiveTrack().NearestIndex(number));
}

// Callers hold the track lock. A null point still clears the replay cursor and sets manual zoom,
// but skips the move of the centre and the switch to replay.
void MapView::StartReplayAt(TrackPoint* point) {
  SetManualZoom();
  Tracks.ReplayDragRemainder = 0;
  LiveTrack().ReplayCursor = point;
  if (!point) return;
  SetCentre(PositionOf(*point));
  ViewState.Set(ViewReplay);
  ViewState.Clear(ViewPanning);
}

float MapView::SelectionCursorDistance() const {
  return OffsetBetween(Tracks.SelectionPosition, Transform.ViewCentre).Length() * kKmPerHalfTurnF;
}

std::optional<TrackSection> MapView::SelectedSection() const {
  const TrackLayer& track = LiveTrack();
  const bool shown = ViewState.Has(ViewReplay) && ViewState.Has(ViewSelection);
  const bool apart =
      track.ReplayCursor && track.SelectionCursor && track.ReplayCursor != track.SelectionCursor;
  return shown && apart ? std::optional(track.Section()) : std::nullopt;
}

}  // namespace wexa
