#pragma once

#include <functional>
#include <optional>

#include "platform/gfx/geometry.h"
#include "tiles/tile_address.h"

namespace wexa {

// What the tiles are wanted for.
struct TileView {
  LatLon Centre;
  float Scale = 0;  // pixels per half-turn
  PixelSize Screen;
  int Source = 0;
  bool FinerCentre = false;  // also fetch the centre one level finer, ready for zooming in
};

// The order in which the tiles of a view are fetched: the centre at the level that matches the
// scale, the centre one level finer, then a square spiral out to the edges of the screen. When the
// centre cannot be had, it is tried at ever coarser levels instead.
class TileWalk {
 public:
  using IsPresent = std::function<bool(const TileAddress&)>;

  // The next tile to fetch; none when there is nothing to do for now. The walk starts again when
  // the view has moved by a quarter of a tile.
  std::optional<TileAddress> NextMissing(const TileView& view, const IsPresent& is_present);

  // What became of that tile.
  void OnFetched();
  void OnFailed();

  void Restart() { aim_.reset(); }

 private:
  enum class Stage { kCentre, kFinerCentre, kSpiral, kFallback, kOver };

  // Places are in cells: a quarter of the side of a tile of `level`.
  struct Aim {
    int x = 0;
    int y = 0;
    TileLevel level = 0;
    int half_width = 0;
    int half_height = 0;
    int source = 0;

    bool operator==(const Aim&) const = default;
  };

  static Aim AimAt(const TileView& view, TileLevel max_level);
  void StartOver(const Aim& aim);
  std::optional<TileAddress> NextCandidate();
  bool AdvanceSpiral();
  TileAddress TileAt(int dx, int dy, TileLevel level) const;

  std::optional<Aim> aim_;
  bool finer_centre_ = false;
  TileLevel MaxTileLevel = kFinestTileLevel;  // for the next call

  Stage stage_ = Stage::kCentre;
  bool gave_centre_ = false;
  int ring_ = 0;
  int dx_ = 0;
  int dy_ = 0;
  TileLevel fallback_level_ = 0;  // the last one tried
};

}  // namespace wexa
