/*
 * Crops, cuts and styles tracks in place, each under the track lock from the lookup of the
 * selection to the last change.
 */
#include "mapview/map_view.h"

namespace wexa {

void MapView::CropTrackToSelection() {
  const Guard lock = LockTracks();
  const std::optional<TrackSection> kept = SelectedSection();
  if (!kept) return;

  TrackLayer& track = LiveTrack();
  // The averager's sums belong to the track's last point; if that point goes, the next distant fix
  // would otherwise write their mean into the new last one.
  if (kept->Last != track.Last()) Tracks.Averager.Clear();
  track.Delete({track.First(), kept->First->Previous});
  track.Delete({kept->Last->Next, track.Last()});
}

void MapView::CutSelection() {
  const Guard lock = LockTracks();
  const std::optional<TrackSection> cut = SelectedSection();
  if (!cut) return;

  TrackLayer& track = LiveTrack();
  const auto [before, after] = *cut;
  // When the ends are neighbours nothing lies between them, and the range would run backwards,
  // from after to before.
  if (before->Next != after) track.Delete({before->Next, after->Previous});
  track.Change(*after, [&cut] {
    cut->First->Flags.Set(TrackGapAfter);
    cut->Last->Flags.Set(TrackGapBefore);
  });

  // An end of the track would be left as a segment of one point.
  if (before == track.First()) track.Delete({before, before});
  if (after == track.Last()) {
    track.Delete({after, after});
    Tracks.Averager.Clear();
  }
  ViewState.Clear(ViewSelection);
  StartManualPan();
}

void MapView::SetSelectionStyle(ColourWord style) {
  const Guard lock = LockTracks();
  if (const std::optional<TrackSection> section = SelectedSection()) {
    LiveTrack().SetStyle(*section, style);
  }
}

void MapView::SetTrackStyle(int layer, ColourWord style) {
  const Guard lock = LockTracks();
  TrackLayer& track = Tracks.Layers[layer];
  track.SetStyle({track.First(), track.Last()}, style);
}

}  // namespace wexa
