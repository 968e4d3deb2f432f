/*
 * Picks the next tile to fetch for a view, one a call, and remembers where it stopped. NextMissing
 * turns the view into an aim, starts over when that has changed, and draws candidates until one is
 * valid and not yet present. The caller reports the outcome through OnFetched or OnFailed, which
 * can change the stage that the next call continues from.
 */
#include "tiles/tile_walk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "core/geo/half_turn.h"

namespace wexa {
namespace {

constexpr int kCellsPerTile = 4;
constexpr int kCellPixels = kTileSide / kCellsPerTile;
constexpr TileLevel kCoarsestWalkLevel = 2;

// Truncates. What is too large for an int, as at the poles, or is no number, takes a bound.
int TruncateWithin(double value, double low, double high) {
  return static_cast<int>(std::fmin(std::fmax(value, low), high));
}

}  // namespace

std::optional<TileAddress> TileWalk::NextMissing(const TileView& view,
                                                 const IsPresent& is_present) {
  // A limit set by OnFetched holds for one call: the exchange puts the finest level back for the
  // call after it.
  const Aim aim = AimAt(view, std::exchange(MaxTileLevel, kFinestTileLevel));
  if (aim != aim_ || (view.FinerCentre && !finer_centre_)) StartOver(aim);
  finer_centre_ = view.FinerCentre;

  std::optional<TileAddress> previous;
  while (const auto tile = NextCandidate()) {
    // Neighbouring cells often share a tile, so a repeat of the last candidate is passed over
    // without asking is_present.
    if (tile != previous && tile->IsValid() && !is_present(*tile)) return tile;
    if (stage_ == Stage::kFallback) break;  // one level a call
    previous = tile;
  }
  return std::nullopt;
}

void TileWalk::OnFetched() {
  if (stage_ != Stage::kFallback) return;
  // The next call looks around the coarser tile once.
  MaxTileLevel = fallback_level_;
  stage_ = Stage::kOver;
}

void TileWalk::OnFailed() {
  if (!gave_centre_) return;
  stage_ = Stage::kFallback;
  // One above the level, since NextCandidate lowers it before use: after a failure at level 7 the
  // next calls offer 7 again, then 6 and so on down to 1.
  fallback_level_ = aim_->level + 1;
}

TileWalk::Aim TileWalk::AimAt(const TileView& view, TileLevel max_level) {
  // One tile pixel covers about one screen pixel; a third of a level more takes the next one.
  const double scale = view.Scale * std::cos(DegreesToRadians(view.Centre.Latitude));
  // On the equator a scale of 4096 gives log2(64) + 0.667 = 6.667, so level 6; a scale of 5200
  // gives 7.01, so level 7.
  const TileLevel level = std::max(
      TruncateWithin(std::log2(scale / kCellPixels) + 0.667, 0, max_level), kCoarsestWalkLevel);

  const double cells = kCellsPerTile << (level - 1);
  const auto cell = [cells](double fraction) {
    return TruncateWithin(fraction * cells, -2 * cells - kTileSide, 3 * cells + kTileSide);
  };
  return {cell(NormalisedFromLongitude(view.Centre.Longitude)),
          cell(MercatorFromLatitude(view.Centre.Latitude)),
          level,
          view.Screen.width / kCellPixels + 1,
          view.Screen.height / kCellPixels + 1,
          view.Source};
}

void TileWalk::StartOver(const Aim& aim) {
  aim_ = aim;
  stage_ = Stage::kCentre;
  ring_ = dx_ = dy_ = 0;
}

std::optional<TileAddress> TileWalk::NextCandidate() {
  const TileLevel level = aim_->level;
  gave_centre_ = stage_ == Stage::kCentre;
  switch (stage_) {
    case Stage::kCentre: stage_ = Stage::kFinerCentre; return TileAt(0, 0, level);
    case Stage::kFinerCentre:
      stage_ = Stage::kSpiral;
      return finer_centre_ && level < kFinestTileLevel ? TileAt(0, 0, level + 1) : NextCandidate();
    case Stage::kSpiral:
      while (AdvanceSpiral()) {
        const bool on_screen =
            std::abs(dx_) < aim_->half_width && std::abs(dy_) < aim_->half_height;
        if (on_screen) return TileAt(dx_, dy_, level);
      }
      break;
    case Stage::kFallback:
      if (fallback_level_ > 1) return TileAt(0, 0, --fallback_level_);
      break;
    case Stage::kOver: break;
  }
  stage_ = Stage::kOver;
  return std::nullopt;
}

// Each ring starts at its south-west corner and runs east, north, west and south.
bool TileWalk::AdvanceSpiral() {
  // Ring 1 runs (-1,-1), (0,-1), (1,-1), (1,0), (1,1), (0,1), (-1,1), (-1,0). The last of these,
  // just north of the corner it started from, ends it.
  const bool ring_done = ring_ == 0 || (dx_ == -ring_ && dy_ == -ring_ + 1);
  if (ring_done) {
    ++ring_;
    dx_ = dy_ = -ring_;
  } else if (dy_ == -ring_ && dx_ < ring_) {
    ++dx_;
  } else if (dx_ == ring_ && dy_ < ring_) {
    ++dy_;
  } else if (dy_ == ring_ && dx_ > -ring_) {
    --dx_;
  } else {
    --dy_;
  }
  return ring_ < std::max(aim_->half_width, aim_->half_height);
}

TileAddress TileWalk::TileAt(int dx, int dy, TileLevel level) const {
  // The same place at another level: an x of 13 is in tile 13 / 4 = 3 at the level of the aim, 13
  // / 2 = 6 one level finer and 13 / 8 = 1 one level coarser.
  const int cells_per_tile = (kCellsPerTile << aim_->level) >> level;
  return {(aim_->x + dx) / cells_per_tile, (aim_->y + dy) / cells_per_tile, level, aim_->source};
}

}  // namespace wexa
