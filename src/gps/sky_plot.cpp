/*
 * Draws the compass rose, arrows and satellites by turning compass directions and elevations into
 * points in space and projecting them without perspective onto two screen axes that the
 * constructor fixes. Straight lines and filled shapes both end in ProjectToScreen, so a change of
 * turn or tilt moves everything together. The canvas's pen and brush are shared state that must be
 * set before a drawing call that relies on them. What is drawn later covers what is already there,
 * so the caller's order of calls decides what stays visible.
 */
#include "gps/sky_plot.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/drawing/pens_and_fonts.h"
#include "core/geo/half_turn.h"
#include "core/no_value.h"

namespace wexa {
namespace {

// The distance that is mapped to the full pixel radius. The unit sphere therefore fills 1/1.2 of
// it, which leaves a ring for letters and ticks.
constexpr double kHorizon = 1.2;
constexpr double kLetterRing = 1.1;
constexpr double kNeedleWaist = 0.2;
constexpr int kMargin = 5;

// In tenths of the letter's size; v points to its top.
struct Stroke {
  int u;
  int v;
};

constexpr Stroke kLetterN[] = {{-10, -10}, {-10, 10}, {10, -10}, {10, 10}};
constexpr Stroke kLetterS[] = {{-10, -10}, {5, -10}, {10, -5}, {5, 0},
                               {-5, 0},    {-10, 5}, {-5, 10}, {10, 10}};
constexpr Stroke kLetterE[] = {{10, -10}, {-10, -10}, {-10, 0}, {0, 0},
                               {-10, 0},  {-10, 10},  {10, 10}};
constexpr Stroke kLetterW[] = {{-10, 10}, {-10, -10}, {0, 0}, {10, -10}, {10, 10}};

// A canvas of 200 by 100 gives 100 / 2 - 5 = 45, and so a unit of 5. The lower limit of 0 keeps
// tiny canvases from giving a negative radius, which would mirror the picture.
int RadiusFor(PixelSize size) {
  return std::max(std::min(size.width, size.height) / 2 - kMargin, 0);
}

// Degrees run clockwise from north, so the sine gives x (east) and the cosine gives y (north): 90
// becomes {1, 0, 0}.
SkyPoint OnGround(double radius, double degrees) {
  const double angle = DegreesToRadians(degrees);
  return {radius * std::sin(angle), radius * std::cos(angle), 0};
}

// The cosine of the elevation shrinks the distance on the ground as the satellite climbs. At 30
// degrees it is 0.87 from the centre and 0.5 high; at 90 it is straight above the centre.
SkyPoint PositionOf(const SatelliteInfo& satellite) {
  const double elevation = DegreesToRadians(satellite.Elevation);
  SkyPoint point = OnGround(std::cos(elevation), satellite.Azimuth);
  point.z = std::sin(elevation);
  return point;
}

}  // namespace

struct SkyPlot::Letter {
  std::span<const Stroke> strokes;
  double direction;
  double size;
};

// Keeps a reference to the canvas, which must outlive the plot, but its own copy of the palette.
SkyPlot::SkyPlot(Canvas& canvas, const SkyPalette& palette, double turn, double tilt)
    : canvas_(canvas),
      palette_(palette),
      centre_(canvas.Bounds().Centre()),
      radius_(RadiusFor(canvas.Size())) {
  const double alpha = DegreesToRadians(turn);
  const double beta = DegreesToRadians(tilt);
  // The two axes are perpendicular and of length 1, so distances along them are not distorted.
  // With turn and tilt both 90 they become {1, 0, 0} and {0, 1, 0}: east to the right and north
  // up.
  screen_right_ = {std::sin(alpha), std::cos(alpha), 0};
  screen_up_ = {-std::sin(beta) * std::cos(alpha), std::sin(beta) * std::sin(alpha),
                std::cos(beta)};
}

int SkyPlot::UnitFor(PixelSize size) { return RadiusFor(size) / 9; }

PixelPoint SkyPlot::ProjectToScreen(const SkyPoint& point) const {
  const auto pixels_along = [&](const SkyPoint& axis) {
    const double distance = point.x * axis.x + point.y * axis.y + point.z * axis.z;
    return static_cast<int>(std::lround(distance * radius_ / kHorizon));
  };
  // Pixel rows grow downward, hence the minus for the upward axis.
  return {centre_.x + pixels_along(screen_right_), centre_.y - pixels_along(screen_up_)};
}

void SkyPlot::UseColour(Colour colour) {
  canvas_.SetPen(GetCachedPen(PenStyle::kSolid, 1, colour));
  canvas_.SetBrush(GetCachedBrush(colour));
}

void SkyPlot::DrawLine3D(const SkyPoint& from, const SkyPoint& to) {
  canvas_.Line(ProjectToScreen(from), ProjectToScreen(to));
}

void SkyPlot::FillShape(Colour colour, std::initializer_list<SkyPoint> corners) {
  std::vector<PixelPoint> outline;
  outline.reserve(corners.size());
  for (const SkyPoint& corner : corners) outline.push_back(ProjectToScreen(corner));
  UseColour(colour);
  canvas_.Polygon(outline);
}

void SkyPlot::DrawHorizon() {
  UseColour(palette_.mid_grey);
  // Steps of 10 degrees from 0 to 360 need 37 points; the last repeats the first and closes the
  // circle.
  std::array<PixelPoint, 37> circle;
  for (int i = 0; i < std::ssize(circle); ++i)
    circle[i] = ProjectToScreen(OnGround(kHorizon, i * 10));
  canvas_.Polyline(circle);

  for (int sixteenth = 0; sixteenth < 16; ++sixteenth) {
    if (sixteenth % 4 == 0) continue;  // a letter stands there
    const double direction = sixteenth * 22.5;
    // Ticks at 45, 135, 225 and 315 degrees start further in, at 1.0, and so are longer than the
    // others.
    DrawLine3D(OnGround(sixteenth % 2 == 0 ? 1.0 : 1.1, direction), OnGround(kHorizon, direction));
  }
}

// A letter lies on the ground with its top pointing away from the centre.
void SkyPlot::DrawLetter(const Letter& letter) {
  const SkyPoint outward = OnGround(1, letter.direction);
  std::vector<PixelPoint> line;
  line.reserve(letter.strokes.size());
  for (const Stroke& stroke : letter.strokes) {
    // Across is the outward direction turned a quarter clockwise. For N, outward is {0, 1}, so
    // across points east; its strokes at -10 and 10 reach from 1.0 to 1.2 along the outward
    // direction, just filling the ring.
    const double across = stroke.u / 10.0 * letter.size;
    const double along = kLetterRing + stroke.v / 10.0 * letter.size;
    line.push_back(ProjectToScreen(
        {along * outward.x + across * outward.y, along * outward.y - across * outward.x}));
  }
  canvas_.Polyline(line);
}

void SkyPlot::DrawRose() {
  static constexpr Letter kLetters[] = {
      {kLetterN, 0, 0.1}, {kLetterS, 180, 0.1}, {kLetterE, 90, 0.075}, {kLetterW, 270, 0.075}};

  DrawHorizon();
  FillShape(palette_.light_grey, {{0, kNeedleWaist}, {1, 0}, {0, -kNeedleWaist}, {-1, 0}});
  FillShape(palette_.north, {{kNeedleWaist, 0}, {0, 1}, {-kNeedleWaist, 0}});
  FillShape(palette_.south, {{kNeedleWaist, 0}, {0, -1}, {-kNeedleWaist, 0}});
  // DrawLetter sets no pen of its own, so the ink pen must be chosen after the needles, whose
  // FillShape calls replace it.
  canvas_.SetPen(GetCachedPen(PenStyle::kSolid, 2, palette_.ink));
  for (const Letter& letter : kLetters) DrawLetter(letter);
}

// Each arrow is slimmer than the one before, so that all show when they agree.
void SkyPlot::DrawBearings(const std::array<int, 3>& bearings) {
  for (int i = 0; i < std::ssize(bearings); ++i) {
    if (bearings[i] == NoValue) continue;
    const double bearing = bearings[i];
    // Across the three arrows the neck moves out from 0.75 to 0.95 while the half-angle falls from
    // 15 to 5 degrees. A bearing without a value is skipped, but the others keep their index and
    // thus their shape and colour.
    const double neck = 0.75 + i / 10.0;
    const double spread = 15 - 5 * i;
    FillShape(palette_.bearings[i], {{0, 0},
                                     OnGround(neck, bearing + spread / 3),
                                     OnGround(neck, bearing + spread),
                                     OnGround(kHorizon, bearing),
                                     OnGround(neck, bearing - spread),
                                     OnGround(neck, bearing - spread / 3)});
  }
}

void SkyPlot::DrawMarkers(int heading, int course) {
  FillShape(palette_.marker,
            {OnGround(1, heading + 4.5), OnGround(kHorizon, heading), OnGround(1, heading - 4.5)});
  FillShape(palette_.marker, {OnGround(0.1, course + 180.0), OnGround(0.1, course + 90.0),
                              OnGround(kHorizon, course), OnGround(0.1, course - 90.0)});
}

void SkyPlot::DrawStems(std::span<const SatelliteInfo> satellites) {
  UseColour(palette_.mid_grey);
  for (const SatelliteInfo& satellite : satellites) {
    const SkyPoint top = PositionOf(satellite);
    DrawLine3D({top.x, top.y, 0}, top);
  }
}

void SkyPlot::DrawSatellites(std::span<const SatelliteInfo> satellites) {
  const int unit = UnitFor(canvas_.Size());
  for (const SatelliteInfo& satellite : satellites) {
    const PixelRect pixel = PixelRect::At(ProjectToScreen(PositionOf(satellite)), {1, 1});
    UseColour(palette_.Satellite(satellite.Snr));
    // A strength of 0 still grows the single pixel by 1, so the satellite stays visible. A
    // negative strength is sized by its amount, though its colour is that of an unused satellite.
    canvas_.Ellipse(pixel.Grown(unit * std::abs(satellite.Snr) / kStrongestSnr + 1));
  }
}

}  // namespace wexa
