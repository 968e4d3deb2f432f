/*
 * Draws the bottom of a frame: the maps, reprojected through a mesh, and an optional grid above
 * them. RenderMapLayer turns pixels back into coordinates at the vertices of the mesh and hands
 * the maps one cell at a time. DrawGrid goes the other way, from round coordinates to pixels. Both
 * start from the painter's projector, which measures in half turns, so that 180 degrees is 1.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "core/geo/lat_lon.h"
#include "mapview/paint/map_painter.h"

namespace wexa {
namespace {

// The maps interpolate within a cell. One cell does until the earth's curve begins to show.
int MeshCellsAcross(float scale) {
  // The count runs from 32, where the flatness is held at 0.5, down to 1. A scale of 2000 gives
  // 1.5 * (7.6 - 5.5) = 3.15 and so 5 cells; above about 51,000 the quotient is less than 2 and
  // one cell is left.
  const float flatness = std::max(1.5f * (std::log(scale) - 5.5f), 0.5f);
  return std::max(static_cast<int>(16.0 / flatness), 1);
}

// The inverse of the view's projection.
MeshPoint Unproject(const Projector& projector, PixelPoint pixel) {
  const float x = static_cast<float>(pixel.x - projector.ScreenCentre.x) / projector.Scale;
  // Screen rows grow downward and latitude grows upward, hence the swapped subtraction.
  const float y = static_cast<float>(projector.ScreenCentre.y - pixel.y) / projector.Scale;
  const float east = x * projector.Cos + y * projector.Sin;
  const float north = y * projector.Cos - x * projector.Sin;
  const HalfTurn latitude = projector.Centre.Latitude + north;
  // Meridians draw together with latitude: at 60 degrees the cosine is 0.5, and a step east spans
  // twice the longitude. From the pole on, the cosine would be zero or negative, so the step is
  // multiplied by NoValue instead.
  const double cos_latitude = std::abs(latitude) < 0.5 ? std::cos(latitude * kPi) : 1.0 / NoValue;
  const HalfTurn longitude = projector.Centre.Longitude + east / cos_latitude;
  return {pixel.x, pixel.y, latitude * kDegreesPerHalfTurn, longitude * kDegreesPerHalfTurn};
}

bool LiesOnGlobe(const MeshPoint& point) { return IsOnGlobe({point.Latitude, point.Longitude}); }

// One row of the reprojection mesh.
std::vector<MeshPoint> MeshRow(const Projector& projector, int y, int width, int cells) {
  std::vector<MeshPoint> row;
  for (int column = 0; column <= cells; ++column) {
    // Multiplying before dividing puts the last vertex exactly on `width`: 100 pixels in 3 cells
    // give 0, 33, 66 and 100.
    row.push_back(Unproject(projector, {column * width / cells, y}));
  }
  return row;
}

// How far a coordinate lies beyond the nearest multiple of `spacing`.
double BeyondGridLine(HalfTurn coordinate, HalfTurn spacing) {
  // The result is signed and at most half a spacing: 0.37 on a spacing of 0.1 gives -0.03, as the
  // nearest line is 0.4.
  return coordinate - std::round(coordinate / spacing) * spacing;
}

}  // namespace

void MapPainter::RenderMapLayer(bool render_maps) {
  MapCollection& maps = view_.Maps;
  Bitmap& screen = canvas_.Target();
  maps.SetScreen(screen.Width(), screen.Height(), screen.Pixels().data());
  maps.SelectVisibleMaps(view_.GetEffectiveScale(), view_.Transform.CentreLatitudeDegrees);
  maps.ClearScreen(style_.BackgroundColour);
  if (!render_maps) return;

  const int cells = MeshCellsAcross(projector_.Scale);
  std::vector<MeshPoint> upper = MeshRow(projector_, 0, area_.right, cells);
  for (int row = 1; row <= cells; ++row) {
    std::vector<MeshPoint> lower =
        MeshRow(projector_, row * area_.bottom / cells, area_.right, cells);
    for (int column = 0; column < cells; ++column) {
      const MeshCell cell = {upper[column], upper[column + 1], lower[column], lower[column + 1]};
      // One corner on the globe is enough, so that cells across its edge are still rendered.
      if (std::ranges::any_of(cell, LiesOnGlobe)) maps.Render(cell);
    }
    // Neighbouring rows share their vertices, so each row is unprojected once.
    upper = std::move(lower);
  }
}

// Squares of one scale bar, whose middle lines are the nearest round meridian and parallel.
void MapPainter::DrawGrid() {
  constexpr int kReach = 5;
  const HalfTurn spacing = view_.ScaleBarPoint.HalfTurns;
  if (!(spacing > 0)) return;

  // A difference in longitude shrinks with the cosine of the latitude; the spacing itself does
  // not, which keeps the squares square.
  const double east_offset =
      BeyondGridLine(projector_.Centre.Longitude, spacing) * view_.Transform.CentreCosLat;
  const double north_offset = BeyondGridLine(projector_.Centre.Latitude, spacing);
  const auto crossing = [&](int east, int north) {
    return projector_.ToScreen(
        projector_.Rotate(static_cast<float>(east * spacing - east_offset),
                          static_cast<float>(north * spacing - north_offset)));
  };
  canvas_.SetPen(style_.GridPen);
  for (int line = -kReach; line <= kReach; ++line) {
    canvas_.Line(crossing(line, kReach), crossing(line, -kReach));
    canvas_.Line(crossing(-kReach, line), crossing(kReach, line));
  }
}

}  // namespace wexa
