#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string_view>
#include <vector>

#include "core/flags.h"
#include "core/lists/grouped_item_list.h"
#include "core/records/line_read.h"
#include "maps/raster_map.h"
#include "platform/gfx/colour.h"

namespace wexa {

enum CollectionFlag : std::uint32_t {
  CollectionLocked = 0x1,  // an editor holds the collection: the map thread skips its turn
  CollectionLoading = 0x4,
  CollectionTrimming = 0x10,
  CollectionKeepRemoved = 0x20,  // set by the maps list, whose indices must stay valid
};

// What GroupSelectionState gives and EnableOnlyGroup takes, besides the index of a group.
inline constexpr int kAllGroups = -1;
inline constexpr int kNoGroups = -2;
inline constexpr int kMixedGroups = -3;

enum class GroupSwitch { kToggle = -1, kOff = 0, kOn = 1 };

struct MapGroupBounds {
  double KmPerPixel = 0;
  double ExtentKm = 0;  // east to west
  LatLon Centre;
};

// Every map that the view can draw from, files and internet tiles alike.
//
// The map thread ranks, trims and loads; the paint selects and renders; the screens and the tile
// thread edit. A map is shared with whoever is working on it, so it outlives its removal for as
// long as that takes; by then it is marked removed and holds no image.
//
// Positions are in degrees and scales in pixels per half-turn. A `selection` is the index of a map,
// or the complement (~) of the index of a group, as the entries of the maps list have it.
class MapCollection {
 public:
  using Maps = std::vector<std::shared_ptr<RasterMap>>;
  using List = GroupedItemList<RasterMap, Ownership::kBorrowed>;

  MapCollection();
  ~MapCollection();

  // Editors hold this lock around every change of the set of maps, their calibration or their
  // flags. Taking it waits for a running trim or load pass; releasing it asks for a load pass. It
  // is not re-entrant. See MapEditLock.
  void Lock(bool take);

  // A new empty map, or one that was configured beforehand.
  std::shared_ptr<RasterMap> AddMap();
  void AddMap(std::shared_ptr<RasterMap> map);
  // What it made of the text; a map is added only when it was taken.
  LineRead AddMapFromRecord(std::string_view text);
  void RemoveMap(const RasterMap& map);
  void RemoveEntry(int selection);
  void RemoveInternetTiles();

  void SetGroupEnabled(int group, GroupSwitch mode);
  // kAllGroups enables every map file and no tile; kMixedGroups changes nothing.
  void EnableOnlyGroup(int group);
  // Enables the tiles of that source and disables the other tiles.
  void EnableTileSource(std::wstring_view source_name);
  // Shifts the maps and widens them by `grow_km`. Does nothing to maps without an extent.
  void RecalibrateGroup(int selection, double north_km, double east_km, double grow_km,
                        bool enable);

  // These may be asked from any thread, without the lock.
  Maps AllMaps() const;  // in order of addition
  int Count() const;
  std::shared_ptr<RasterMap> MapAt(int index) const;  // null when there is none
  // The finest resolution among the usable maps that contain the position; -1 when there is none.
  float BestResolutionAt(double latitude, double longitude) const;
  bool AnyMapLoading() const;
  bool HasInternetTiles() const;
  // Whether one of the first `count` maps, other than `except`, has exactly this image path.
  bool HasPath(std::wstring_view path, const RasterMap* except, int count) const;
  MapGroupBounds GroupBounds(int selection) const;  // all zero without a map of known size

  // UI thread. kAllGroups when all are on, kNoGroups when all are off, the one group that is on, or
  // else kMixedGroups. Assigns the groups anew.
  int GroupSelectionState();
  // UI thread. True, unless `quiet`, when some map's state has changed since the last call.
  bool PollMapStates(bool quiet = false);

  // The maps as the maps list shows them. The tile thread adds maps at any time, so use the list
  // only while holding the guard, which is re-entrant. Do not take Lock, show a box or remove a map
  // meanwhile.
  [[nodiscard]] std::unique_lock<std::recursive_mutex> GuardList() const;
  List MapList;

  // The map thread's work. A pass does nothing while the collection is locked.
  void SetColourMode(MapColourMode mode);
  void TrimMemory(double latitude, double longitude, float scale);
  // Trims, starts loading the best map that is missing, and unloads those beyond MaxLoadedMaps.
  void LoadBestMap(double latitude, double longitude, float scale);
  // The enabled maps that have not failed, best first. Drops the maps that are marked removed.
  Maps RankMaps(double latitude, double longitude, float scale);

  // For a file loader that is about to need memory: asks the map thread for a trim and waits for
  // it. Returns at once when the thread would not serve it, and after two seconds at the latest.
  void WaitTrimDone();

  // The paint's work, on the UI thread. `pixels` are top row first, without padding, and must last
  // until the next SetScreen.
  void SetScreen(int width, int height, MapPixel* pixels);
  // Takes the loaded maps, best resolution first, for the Render calls that follow.
  void SelectVisibleMaps(float scale, double latitude);
  void ClearScreen(Colour colour);
  void Render(const MeshCell& cell);

  AtomicFlags<CollectionFlag> CollectionFlags;
  std::atomic<int> MemoryBudgetMB = 0;  // 0: leave 2 MB of the device's memory available
  std::atomic<int> MaxLoadedMaps = kSpareLoadedMaps;
  std::atomic<int> MapsHoldingImages = 0;

 private:
  class Pass;
  static constexpr int kSpareLoadedMaps = 16;

  Maps Selected(int selection) const;
  void RemoveIf(const std::function<bool(const RasterMap&)>& doomed);
  void RemoveFailedMaps();

  bool IsLocked() const { return CollectionFlags.Has(CollectionLocked); }
  // With `alone`, as though no other map held an image.
  bool HasRoomFor(std::int64_t bytes, bool alone = false) const;
  Maps Trim(double latitude, double longitude, float scale);
  void LoadFirstMissing(const Maps& ranked);

  // Guards the set of maps, and their sort keys and groups.
  mutable std::recursive_mutex list_mutex_;
  Maps maps_;

  // Guards the changes of CollectionLocked, CollectionLoading and CollectionTrimming.
  std::mutex state_mutex_;
  std::condition_variable state_changed_;
  int passes_running_ = 0;
  std::int64_t passes_ended_ = 0;

  ScreenBuffer screen_;
  Maps MapsToDraw;
};

// Holds a collection's lock for its lifetime.
class MapEditLock {
 public:
  explicit MapEditLock(MapCollection& maps) : maps_(maps) { maps_.Lock(true); }
  ~MapEditLock() { maps_.Lock(false); }
  MapEditLock(const MapEditLock&) = delete;
  MapEditLock& operator=(const MapEditLock&) = delete;

 private:
  MapCollection& maps_;
};

}  // namespace wexa
