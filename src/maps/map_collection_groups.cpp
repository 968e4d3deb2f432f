/*
 * Switches, measures and shifts maps by group. A group index becomes a selection through its
 * complement, and the edits then work on a snapshot of shared maps, leaving the edit lock to the
 * caller. RecalibrateGroup builds on GroupBounds, whose zero result tells it that there is nothing
 * to scale.
 */
#include <algorithm>
#include <cmath>

#include "core/data/point.h"
#include "core/geo/half_turn.h"
#include "maps/map_collection.h"

namespace wexa {
namespace {

// Gives the difference in degrees, not the moved position.
LatLon ShiftByKm(LatLon from, double east_km, double north_km) {
  Point moved;
  moved.SetLatLon(from.Latitude, from.Longitude);
  moved.MoveByKm(east_km, north_km);
  moved.RecomputeDegrees();
  return {moved.Latitude - from.Latitude, moved.Longitude - from.Longitude};
}

}  // namespace

void MapCollection::SetGroupEnabled(int group, GroupSwitch mode) {
  const ItemGroup* entry = MapList.Groups.At(group);
  if (entry == nullptr) return;
  // A toggle turns the group on only when its image is kGroupDisabled; in any other state it turns
  // the group off.
  const bool on = mode == GroupSwitch::kToggle ? entry->GetGroupImage() == kGroupDisabled
                                               : mode == GroupSwitch::kOn;
  for (const auto& map : Selected(~group)) map->SetEnabled(on);
}

void MapCollection::EnableOnlyGroup(int group) {
  if (group == kMixedGroups) return;
  for (const auto& map : AllMaps()) {
    map->SetEnabled(group == kAllGroups ? !map->IsInternetTile() : map->GroupIndex == group);
  }
}

void MapCollection::EnableTileSource(std::wstring_view source_name) {
  for (const auto& map : AllMaps()) {
    if (map->IsInternetTile()) map->SetEnabled(map->GroupName == source_name);
  }
}

int MapCollection::GroupSelectionState() {
  const auto guard = GuardList();
  MapList.AssignGroups();
  // Sized after AssignGroups, since the group indices of the maps subscript it.
  std::vector<int> enabled_maps(MapList.Groups.Count());
  for (const auto& map : maps_) {
    if (map->GroupIndex != kNoGroup && map->IsEnabled()) ++enabled_maps[map->GroupIndex];
  }

  // A group whose maps are all gone stays in the list, but has no say.
  std::vector<int> groups_on;
  bool any_off = false;
  for (int group = 0; group < MapList.Groups.Count(); ++group) {
    const int size = MapList.Groups[group]->ItemCount;
    if (size == 0) continue;
    if (enabled_maps[group] == size) {
      groups_on.push_back(group);
    } else if (enabled_maps[group] == 0) {
      any_off = true;
    } else {
      // One partly enabled group settles the answer, whatever the others are.
      return kMixedGroups;
    }
  }
  // Also the answer when there is no group with maps. With sizes 3 and 2 and enabled counts 3 and
  // 0, any_off is set and the result is group 0.
  if (!any_off) return kAllGroups;
  if (groups_on.empty()) return kNoGroups;
  return groups_on.size() == 1 ? groups_on.front() : kMixedGroups;
}

MapGroupBounds MapCollection::GroupBounds(int selection) const {
  MapBounds all{NoValue, -NoValue, NoValue, -NoValue};
  double summed_spans = 0;
  double summed_widths = 0;
  for (const auto& map : Selected(selection)) {
    const MapBounds bounds = map->GetCalibration().Bounds();
    all.Include({bounds.South, bounds.West});
    all.Include({bounds.North, bounds.East});
    summed_spans += bounds.East - bounds.West;
    summed_widths += map->Size().Width;
  }
  // Covers an empty selection as well, and keeps the division below from a zero divisor.
  if (summed_widths == 0) return {};

  const LatLon centre{(all.North + all.South) / 2, (all.East + all.West) / 2};
  const double km_per_degree =
      std::abs(std::cos(DegreesToRadians(centre.Latitude))) * kKmPerHalfTurn / kDegreesPerHalfTurn;
  // The scale is weighted by width: 1 and 3 degrees over 1000 pixels each give 4 / 2000 degrees
  // per pixel. The extent comes from the joint box, so overlaps count once there.
  return {summed_spans * km_per_degree / summed_widths, (all.East - all.West) * km_per_degree,
          centre};
}

void MapCollection::RecalibrateGroup(int selection, double north_km, double east_km, double grow_km,
                                     bool enable) {
  const MapGroupBounds bounds = GroupBounds(selection);
  // Written as a negation so that NaN is turned away along with zero.
  if (!(bounds.ExtentKm > 0)) return;
  // Growing an extent of 10 km by 0.5 km gives 1.05.
  const double factor = 1 + grow_km / bounds.ExtentKm;
  const LatLon shift = ShiftByKm(bounds.Centre, east_km, north_km);
  // A NaN or infinite term makes the sum non-finite, so one test covers all three.
  if (!std::isfinite(factor + shift.Latitude + shift.Longitude)) return;
  for (const auto& map : Selected(selection)) {
    // Every map gets the same centre, shift and factor, worked out before the first one changes.
    map->ApplyCorrection(bounds.Centre, shift, factor, enable);
  }
}

}  // namespace wexa
