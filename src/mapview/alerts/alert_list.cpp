/*
 * Adds, overwrites and deletes alerts by name or index, and keeps the points that use them in
 * step. A point holds both its alert's name and a pointer to the alert; ResolvePointAlert derives
 * the pointer from the name.
 */
#include <memory>

#include "core/allocation.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

constexpr int kNewAlertError = 616;

}  // namespace

AlertState::AlertState() { AlertsList.ListFlags.Set(ListGroupsStartExpanded); }

void MapView::AddOrUpdateAlert(const Alert& alert) {
  Alert* listed = Alerts.Find(alert.Name);
  const auto add = [&] {
    listed = Alerts.AlertsList[Alerts.AlertsList.Add(std::make_unique<Alert>())];
  };
  // A listed alert is overwritten in place, so pointers that points hold to it stay valid.
  if (!listed && !TryAllocate(kNewAlertError, add)) return;
  listed->AlertFlags = alert.AlertFlags;
  listed->SetKind(alert.GetKind());
  listed->Set(alert.Name, alert.Sound, alert.Threshold);
}

void MapView::DeleteAlert(int index) {
  const Alert* alert = Alerts.AlertsList.At(index);
  if (!alert) return;
  // The list owns its alerts, so points let go of this one before DeleteAt, or their pointers
  // would dangle.
  for (Point* point : Points.PointsList) {
    if (point->AttachedAlert != alert) continue;
    point->AttachedAlert = nullptr;
    point->AlertName.clear();
  }
  Alerts.AlertsList.DeleteAt(index);
}

void MapView::ResolvePointAlert(Point& point) const {
  point.AttachedAlert = point.AlertName.empty() ? nullptr : Alerts.Find(point.AlertName);
  if (!point.AttachedAlert) point.AlertName.clear();
}

}  // namespace wexa
