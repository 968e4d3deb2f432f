/*
 * Runs the passes that trim and load maps, and keeps them apart from editors. A Pass begins only
 * while the collection is unlocked and is counted in passes_running_; Lock sets CollectionLocked
 * first and then waits for that count to reach zero, while the loops here poll IsLocked to end
 * early. LoadBestMap runs a trim inside its own pass and reuses the ranking to choose one map to
 * load.
 */
#include <algorithm>
#include <span>

#include "core/device/status.h"
#include "core/globals/map_task_request.h"
#include "core/globals/state_flags.h"
#include "maps/map_collection.h"
#include "platform/system/waiting.h"

namespace wexa {
namespace {

constexpr std::int64_t kMegabyte = 1 << 20;
constexpr std::int64_t kMemoryReserve = 2 * kMegabyte;
constexpr int kTrimPatienceMs = 2000;

using RankedMaps = std::span<const std::shared_ptr<RasterMap>>;

// Unloads the lowest-ranked map that holds an image; false when none does.
bool UnloadWorst(RankedMaps ranked) {
  // The ranking has the best first, so the search from the back meets the worst first.
  const auto worst = std::find_if(ranked.rbegin(), ranked.rend(),
                                  [](const auto& map) { return map->HoldsImage(); });
  if (worst == ranked.rend()) return false;
  (*worst)->Unload();
  return true;
}

}  // namespace

// A piece of the map thread's work that editors wait for. It does not begin under their lock.
class MapCollection::Pass {
 public:
  Pass(MapCollection& maps, CollectionFlag flag) : maps_(maps), flag_(flag) {
    // Testing the lock and counting the pass under one mutex leaves no gap: either Lock sees this
    // pass running, or the pass sees the lock.
    const std::lock_guard lock(maps_.state_mutex_);
    begun_ = !maps_.IsLocked();
    if (!begun_) return;
    maps_.CollectionFlags.Set(flag_);
    ++maps_.passes_running_;
  }

  ~Pass() {
    // A pass that never began was not counted, so it must not be uncounted.
    if (!begun_) return;
    const std::lock_guard lock(maps_.state_mutex_);
    maps_.CollectionFlags.Clear(flag_);
    --maps_.passes_running_;
    ++maps_.passes_ended_;
    // Wakes both kinds of waiter: Lock, for the count of running passes, and WaitTrimDone, for the
    // count of ended ones.
    maps_.state_changed_.notify_all();
  }

  bool Begun() const { return begun_; }

 private:
  MapCollection& maps_;
  CollectionFlag flag_;
  bool begun_ = false;
};

void MapCollection::Lock(bool take) {
  std::unique_lock lock(state_mutex_);
  if (take) state_changed_.wait(lock, [this] { return !IsLocked(); });
  // Set between the two waits: the first waits for another editor to leave, and from here on no
  // pass can begin while the second lets the running ones finish.
  CollectionFlags.Set(CollectionLocked, take);
  // Also wakes WaitTrimDone, which gives up once the collection is locked.
  state_changed_.notify_all();
  if (take) {
    state_changed_.wait(lock, [this] { return passes_running_ == 0; });
  } else {
    UpdateMapTaskRequest(MapTaskLoad);
  }
}

void MapCollection::WaitTrimDone() {
  if (!StateFlags.Has(MapThreadRunning) || StateFlags.Has(DisplayOff)) return;
  std::unique_lock lock(state_mutex_);
  // Read before the request and under the mutex that ~Pass needs, so a pass cannot end unnoticed
  // in between. The end of any pass will do, even one already running.
  const std::int64_t ended_before = passes_ended_;
  UpdateMapTaskRequest(MapTaskTrim);
  WaitUntil(state_changed_, lock, Ticks() + kTrimPatienceMs,
            [&] { return passes_ended_ != ended_before || IsLocked(); });
}

void MapCollection::SetColourMode(MapColourMode mode) {
  for (const auto& map : AllMaps()) map->SetColourMode(mode);
  UpdateMapTaskRequest(MapTaskLoad);
}

bool MapCollection::HasRoomFor(std::int64_t bytes, bool alone) const {
  const std::int64_t held = MapImageBytes;
  const std::int64_t in_use = alone ? 0 : held;
  const int budget = MemoryBudgetMB;
  // With a budget of 64 MB and 60 MB held, 3 MB more fits but 4 MB does not, as the limit itself
  // is excluded.
  if (budget > 0) return in_use + bytes < budget * kMegabyte;
  // With `alone`, the held bytes count as free again: with 10 MB available and 30 MB held, an
  // image of 35 MB needs 37 with the reserve, which is below 40.
  const auto freed = static_cast<std::uint64_t>(held - in_use);
  return static_cast<std::uint64_t>(bytes + kMemoryReserve) < GetAvailableMemory() + freed;
}

void MapCollection::TrimMemory(double latitude, double longitude, float scale) {
  Trim(latitude, longitude, scale);
}

MapCollection::Maps MapCollection::Trim(double latitude, double longitude, float scale) {
  const Pass pass(*this, CollectionTrimming);
  if (!pass.Begun()) return {};

  // The exchange takes the mark and resets it in one step, so one shortage lowers the budget once.
  const std::int64_t mark = MapOutOfMemoryMark.exchange(kNoOutOfMemoryMark);
  if (mark != kNoOutOfMemoryMark) {
    // A mark at 50 MB sets a budget of 48. The floor is 1 because 0 would mean that no budget is
    // set.
    MemoryBudgetMB = std::max(static_cast<int>((mark - kMemoryReserve) / kMegabyte), 1);
  }
  Maps ranked = RankMaps(latitude, longitude, scale);
  // With no image to give back, the host's memory is not read: a pass runs every second.
  const bool any_held =
      std::ranges::any_of(ranked, [](const auto& map) { return map->HoldsImage(); });
  while (any_held && !IsLocked() && !HasRoomFor(0)) {
    if (!UnloadWorst(ranked)) break;
  }
  return ranked;
}

void MapCollection::LoadBestMap(double latitude, double longitude, float scale) {
  const Pass pass(*this, CollectionLoading);
  if (!pass.Begun()) return;
  // Opens a second pass while this one is still open, which is why running passes are counted. If
  // an editor locks in between, the ranking comes back empty and the check below ends the work.
  const Maps ranked = Trim(latitude, longitude, scale);
  if (IsLocked()) return;

  LoadFirstMissing(ranked);
  int loaded = 0;
  for (const auto& map : ranked) {
    // Only loaded maps are counted, in rank order: with a limit of 16, the 17th and later ones are
    // unloaded.
    if (map->State() == MapState::kLoaded && ++loaded > MaxLoadedMaps) map->Unload();
  }
}

void MapCollection::LoadFirstMissing(const Maps& ranked) {
  // Looks no further than the limit, since LoadBestMap would unload a map loaded beyond it.
  const auto wanted_end = ranked.begin() + std::min<std::ptrdiff_t>(MaxLoadedMaps, ranked.size());
  const auto candidate = std::find_if(ranked.begin(), wanted_end, [](const auto& map) {
    return map->State() != MapState::kLoaded;
  });
  // Its load may also have ended, either way, since it was looked at.
  if (candidate == wanted_end || (*candidate)->HoldsImage() || !(*candidate)->IsUsable()) return;

  // Only maps ranked below the candidate may be given up for it.
  const RankedMaps worse(candidate + 1, ranked.end());
  for (const auto& map : worse) {
    if (map->State() == MapState::kLoading) map->Unload();
  }
  const std::int64_t estimate = (*candidate)->Size().Estimate();
  while (!HasRoomFor(estimate)) {
    // Checked before each unload, so that a waiting editor gets in soon.
    if (IsLocked()) return;
    if (!UnloadWorst(worse)) {
      // A map that the memory could never hold would wait for ever, in silence, on a blank screen.
      return (*candidate)->ReportShortage(/*tell=*/!HasRoomFor(estimate, /*alone=*/true));
    }
  }
  (*candidate)->StartLoading();
}

}  // namespace wexa
