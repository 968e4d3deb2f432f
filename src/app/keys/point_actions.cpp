/*
 * Builds a draft point at the GPS position or at the centre of the view, then either merges it
 * into the map's points directly or passes it to the point editor. Both ways end in AnnounceAdded,
 * which takes a null pointer to mean that no point was added.
 */
#include "app/keys/point_actions.h"

#include <optional>

#include "app/main_window/full_screen.h"
#include "app/screens/points/point_editor.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

Point DraftAt(double latitude, double longitude) {
  Point point({}, L"Now", latitude, longitude);
  point.SetNameToTimestamp();
  point.SetIconName(L"Flag");
  // The icon is looked up from the name set just before, so these two calls keep this order.
  MainMapView->ResolvePointIcon(point);
  point.SetDisplayMode(PointDisplayMode::kDisplayed);
  point.Flags.Set(PointHideGroup);
  point.Flags.Set(PointHideName);
  return point;
}

// Without a position there is no draft, and both callers turn that into kNotAvailable.
std::optional<Point> DraftAtGpsPosition() {
  const Point& gps = MainMapView->GpsPoint();
  if (!gps.Flags.Has(PointPositionSet)) return std::nullopt;
  return DraftAt(gps.Latitude, gps.Longitude);
}

ActionResult AnnounceAdded(const Point* listed) {
  if (!listed) return Announce(L"Point not added");
  return Announce(Sprintf(L"Point\n%s\nAdded", listed->Name));
}

ActionResult Add(const Point& draft) {
  const Point* listed = MainMapView->MergePoint(draft, MergeMode::kReuseEqual);
  StateFlags.Set(PointsModified);
  return AnnounceAdded(listed);
}

}  // namespace

ActionResult AddImmediatePoint() {
  const auto draft = DraftAtGpsPosition();
  return draft ? Add(*draft) : ActionResult::kNotAvailable;
}

ActionResult AddEditedPoint(VoiceMemo memo) {
  // The draft is taken before the editor opens, so the point keeps the position of the key press
  // even if the receiver moves on meanwhile.
  const auto draft = DraftAtGpsPosition();
  if (!draft) return ActionResult::kNotAvailable;
  const FullScreenPause pause;
  // The flag carries the memo choice to the editor and is cleared once it returns, so it covers
  // this one call only.
  StateFlags.Set(QuickVoicePoint, memo == VoiceMemo::kRecordAtOnce);
  const Point* listed = EditNewPoint(*draft);
  StateFlags.Clear(QuickVoicePoint);
  return AnnounceAdded(listed);
}

ActionResult AddPointAtCentre() {
  const MapView& view = *MainMapView;
  if (!view.ViewState.Has(ViewPanning) && !view.ViewState.Has(ViewReplay)) {
    return ActionResult::kNotAvailable;
  }
  return Add(DraftAt(view.Transform.CentreLatitudeDegrees, view.Transform.CentreLongitudeDegrees));
}

}  // namespace wexa
