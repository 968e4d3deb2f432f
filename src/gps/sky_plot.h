#pragma once

#include <array>
#include <initializer_list>
#include <span>

#include "gps/satellite_table.h"
#include "gps/sky_palette.h"
#include "platform/gfx/canvas.h"

namespace wexa {

// x points east, y north and z up. Satellites lie on the unit sphere.
struct SkyPoint {
  double x = 0;
  double y = 0;
  double z = 0;
};

// Draws the compass rose and the sky above it, seen from one direction, over a whole canvas.
class SkyPlot {
 public:
  // In degrees. A tilt of 90 looks straight down; north is then up with a turn of 90.
  SkyPlot(Canvas& canvas, const SkyPalette& palette, double turn, double tilt);

  // The measure of marks on a picture of this size: a ninth of the horizon's radius.
  static int UnitFor(PixelSize size);

  void DrawRose();
  void DrawBearings(const std::array<int, 3>& bearings);
  void DrawMarkers(int heading, int course);
  void DrawStems(std::span<const SatelliteInfo> satellites);
  void DrawSatellites(std::span<const SatelliteInfo> satellites);

 private:
  struct Letter;

  PixelPoint ProjectToScreen(const SkyPoint& point) const;
  void UseColour(Colour colour);
  void DrawLine3D(const SkyPoint& from, const SkyPoint& to);
  void FillShape(Colour colour, std::initializer_list<SkyPoint> corners);
  void DrawHorizon();
  void DrawLetter(const Letter& letter);

  Canvas& canvas_;
  SkyPalette palette_;
  PixelPoint centre_;
  int radius_;
  SkyPoint screen_right_;
  SkyPoint screen_up_;
};

}  // namespace wexa
