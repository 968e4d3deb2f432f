/*
 * Keeps the maps in two parallel sequences, MapList with borrowed pointers and maps_ with shared
 * ownership, and changes both under the list guard so that an index means the same map in each.
 * Every removal goes through RemoveIf, which takes maps out under the guard and unloads them after
 * releasing it. The queries take the guard themselves and return copies or plain values, so a
 * caller can go on without it.
 */
#include "maps/map_collection.h"

#include <algorithm>

namespace wexa {

MapCollection::MapCollection() = default;

MapCollection::~MapCollection() {
  // Maps that a worker still shares outlive the collection, so they are marked removed and
  // unloaded, not just let go.
  RemoveIf([](const RasterMap&) { return true; });
}

std::shared_ptr<RasterMap> MapCollection::AddMap() {
  auto map = std::make_shared<RasterMap>();
  AddMap(map);
  return map;
}

void MapCollection::AddMap(std::shared_ptr<RasterMap> map) {
  const auto guard = GuardList();
  MapList.Add(map.get());
  maps_.push_back(std::move(map));
}

LineRead MapCollection::AddMapFromRecord(std::string_view text) {
  const MapRead read = ReadMapRecord(text);
  if (read.read != LineRead::kTaken) return read.read;
  auto map = std::make_shared<RasterMap>();
  // Configured before it is added, so no other thread finds it in the list without its settings.
  map->Configure(read.settings);
  AddMap(std::move(map));
  return LineRead::kTaken;
}

void MapCollection::RemoveIf(const std::function<bool(const RasterMap&)>& doomed) {
  Maps leaving;
  {
    const auto guard = GuardList();
    // Goes backwards because erasing shifts only the higher indices, which have been visited: with
    // maps 1 and 2 of three doomed, it erases 2, then 1, and still meets 0.
    for (int index = MapList.Count() - 1; index >= 0; --index) {
      if (!doomed(*maps_[index])) continue;
      MapList.RemoveAt(index);
      leaving.push_back(std::move(maps_[index]));
      maps_.erase(maps_.begin() + index);
    }
  }
  // Unloading may wait for a loader, which the paint must not.
  for (const auto& map : leaving) {
    map->MarkRemoved();
    map->Unload();
  }
}

void MapCollection::RemoveMap(const RasterMap& map) {
  RemoveIf([&map](const RasterMap& other) { return &other == &map; });
}

void MapCollection::RemoveEntry(int selection) {
  if (selection < 0) {
    // The complement gives back the group index: -1 is group 0, -3 is group 2.
    RemoveIf([selection](const RasterMap& map) { return map.GroupIndex == ~selection; });
  } else if (const auto map = MapAt(selection)) {
    // The local shared pointer keeps the reference valid until RemoveIf has returned.
    RemoveMap(*map);
  }
}

void MapCollection::RemoveInternetTiles() { RemoveIf(&RasterMap::IsInternetTile); }

void MapCollection::RemoveFailedMaps() {
  for (const auto& map : AllMaps()) map->RemoveIfUnreadable();
  RemoveIf([this](const RasterMap& map) {
    return map.IsRemoved() && !map.MapLoadFlags.Has(EvictTile) &&
           !CollectionFlags.Has(CollectionKeepRemoved);
  });
}

std::unique_lock<std::recursive_mutex> MapCollection::GuardList() const {
  return std::unique_lock(list_mutex_);
}

MapCollection::Maps MapCollection::AllMaps() const {
  const auto guard = GuardList();
  return maps_;
}

int MapCollection::Count() const {
  const auto guard = GuardList();
  return MapList.Count();
}

std::shared_ptr<RasterMap> MapCollection::MapAt(int index) const {
  const auto guard = GuardList();
  return MapList.HasIndex(index) ? maps_[index] : nullptr;
}

MapCollection::Maps MapCollection::Selected(int selection) const {
  const auto guard = GuardList();
  if (selection >= 0) return MapList.HasIndex(selection) ? Maps{maps_[selection]} : Maps{};
  Maps members = maps_;
  std::erase_if(members, [selection](const auto& map) { return map->GroupIndex != ~selection; });
  return members;
}

float MapCollection::BestResolutionAt(double latitude, double longitude) const {
  const auto guard = GuardList();
  float best = -1;
  for (const auto& map : maps_) {
    if (!map->IsUsable()) continue;
    // A map without a resolution here leaves the best as it was, so -1 survives when none has one.
    best = std::max(best, map->ResolutionAt({latitude, longitude}).value_or(best));
  }
  return best;
}

bool MapCollection::AnyMapLoading() const {
  const auto guard = GuardList();
  return std::ranges::count(maps_, MapState::kLoading, &RasterMap::State) > 0;
}

bool MapCollection::HasInternetTiles() const {
  const auto guard = GuardList();
  return std::ranges::any_of(maps_, &RasterMap::IsInternetTile);
}

bool MapCollection::HasPath(std::wstring_view path, const RasterMap* except, int count) const {
  const auto guard = GuardList();
  return std::any_of(maps_.begin(), maps_.begin() + std::clamp(count, 0, MapList.Count()),
                     [&](const auto& map) { return map.get() != except && map->Path() == path; });
}

bool MapCollection::PollMapStates(bool quiet) {
  const auto guard = GuardList();
  bool changed = false;
  // `|=` does not short-circuit: each map is polled even after a change was found, and also when
  // `quiet`.
  for (const auto& map : maps_) changed |= map->PollState();
  return changed && !quiet;
}

}  // namespace wexa
