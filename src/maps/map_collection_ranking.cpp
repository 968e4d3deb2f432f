/*
 * Orders the usable maps for loading by a score in which lower is better. It takes two passes over
 * the maps: the first measures distances and resolutions and feeds their extremes to the
 * Yardstick, the second scores each map against those extremes, which are not final until every
 * map has been included.
 */
#include <algorithm>
#include <cmath>

#include "core/geo/half_turn.h"
#include "core/globals/screen_factor.h"
#include "maps/map_collection.h"

namespace wexa {
namespace {

constexpr double kWorstResolutionClass = 49;
constexpr double kWorstDistanceClass = 3;
constexpr double kDiagonalsPerDistanceClass = 1.41;

// What a map's ratings are measured against.
struct Yardstick {
  // The tiny start values keep the divisors in Score above zero when all ratings are zero.
  double farthest_inside = 1e-8;
  double farthest_outside = 1e-8;
  float best_resolution = 1e7F;
  double distance_classes_per_half_turn = 0;

  void Include(MapDistance distance, float resolution) {
    double& farthest = distance.Inside ? farthest_inside : farthest_outside;
    farthest = std::max(farthest, distance.Rating);
    best_resolution = std::min(best_resolution, resolution);
  }

  // The distance class decides first, then the resolution class. Within those the fraction puts the
  // maps under the position (below 0.1) before the others (below 0.2), the nearer ones first.
  float Score(MapDistance distance, float resolution) const {
    // Half a unit of rating makes one class: 1.7 against a best of 1.0 gives trunc(1.4), class 1.
    const double resolution_class =
        std::fmin(std::trunc((resolution - best_resolution) * 2.0), kWorstResolutionClass);
    if (distance.Inside) {
      // The rating is at most farthest_inside, so the fraction stays at or below 1 / 10.1, about
      // 0.099.
      return static_cast<float>(distance.Rating / (farthest_inside * 10.1) + resolution_class);
    }
    // A distance of two diagonals gives 2 / 1.41, about 1.4, so class 1; everything far off shares
    // class 3.
    const double distance_class = std::fmin(
        std::trunc(distance.Rating * distance_classes_per_half_turn), kWorstDistanceClass);
    // Resolution classes run from 0 to 49, so a step of 50 lets no resolution outweigh a distance
    // class.
    return static_cast<float>(0.1 + distance.Rating / (farthest_outside * 10.1) + resolution_class +
                              (kWorstResolutionClass + 1) * distance_class);
  }
};

}  // namespace

MapCollection::Maps MapCollection::RankMaps(double latitude, double longitude, float scale) {
  if (IsLocked()) return {};
  // Called before the guard is taken: the mutex is re-entrant, so RemoveIf would otherwise unload
  // maps while it is still held here.
  RemoveFailedMaps();

  const auto guard = GuardList();
  MapsHoldingImages = static_cast<int>(std::ranges::count_if(maps_, &RasterMap::HoldsImage));
  Maps ranked;
  std::ranges::copy_if(maps_, std::back_inserter(ranked), &RasterMap::IsUsable);

  const auto cos_latitude = static_cast<float>(std::cos(DegreesToRadians(latitude)));
  Yardstick yardstick;
  yardstick.distance_classes_per_half_turn =
      scale / static_cast<float>(ScreenDiagonal) / kDiagonalsPerDistanceClass;
  std::vector<MapDistance> distances;
  for (const auto& map : ranked) {
    distances.push_back(map->DistanceTo({latitude, longitude}, cos_latitude));
    yardstick.Include(distances.back(), map->RateResolution(scale * cos_latitude));
  }
  for (std::size_t i = 0; i < ranked.size(); ++i) {
    ranked[i]->SortKey2 = yardstick.Score(distances[i], ranked[i]->SortKey1);
  }
  // Maps with equal scores stay in order of addition.
  std::ranges::stable_sort(ranked, {}, &RasterMap::SortKey2);
  return ranked;
}

}  // namespace wexa
