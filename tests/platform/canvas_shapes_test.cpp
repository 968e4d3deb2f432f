#include <gtest/gtest.h>

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <string>
#include <thread>
#include <vector>

#include "platform/gfx/canvas.h"
#include "platform/gfx/qt_image.h"
#include "support/ui_driver.h"

namespace wexa {
namespace {

constexpr Colour kRed{255, 0, 0};
constexpr Colour kSea{140, 200, 230};
constexpr Colour kDarkGrey{112, 112, 112};
constexpr Colour kLightGrey{192, 192, 192};
constexpr Pen kAccentPen{PenStyle::kSolid, 1, kRed};
constexpr Brush kAccentBrush{kRed};

enum class Kind { kPolygon, kEllipse, kRoundedRectangle };

// A shape as the map draws it: the corners of a polygon, or the box of the others.
struct ShapeCase {
  const char* name;
  Kind kind;
  std::vector<PixelPoint> corners;
  Pen pen = kAccentPen;
  Brush brush = kAccentBrush;
  PixelSize corner_ellipse{};

  PixelRect Box() const { return {corners[0].x, corners[0].y, corners[1].x, corners[1].y}; }
};

// The corners at each share of `radius`, at `angle` plus each offset, in degrees clockwise from
// the top of the screen, rounded to pixels.
std::vector<PixelPoint> Polar(PixelPoint centre, int radius, int angle,
                              std::initializer_list<std::pair<double, int>> corners) {
  std::vector<PixelPoint> points;
  for (const auto& [share, offset] : corners) {
    const double turn = (angle + offset) * std::numbers::pi / 180;
    points.push_back({centre.x + static_cast<int>(std::lround(share * radius * std::sin(turn))),
                      centre.y - static_cast<int>(std::lround(share * radius * std::cos(turn)))});
  }
  return points;
}

std::vector<PixelPoint> Arrow(PixelPoint centre, int radius, int angle) {
  return Polar(centre, radius, angle,
               {{1, 0},
                {0.75, 65},
                {0.4, 40},
                {1, 150},
                {0.7, 180},
                {1, 210},
                {0.4, 320},
                {0.75, 295},
                {1, 0}});
}

// The course line's head: a thin wedge that widens near its end.
std::vector<PixelPoint> Wedge(PixelPoint origin, int radius, int angle) {
  const double head = 0.85;
  return Polar(origin, radius, angle,
               {{0, 0}, {head, 2}, {head, 4}, {1, 0}, {head, -4}, {head, -2}, {0, 0}});
}

std::vector<PixelPoint> Moved(std::vector<PixelPoint> corners, PixelPoint by) {
  for (PixelPoint& corner : corners) corner = corner + by;
  return corners;
}

std::vector<ShapeCase> Cases() {
  return {
      {"the compass arrow", Kind::kPolygon, Arrow({140, 18}, 13, 30)},
      {"a large arrow", Kind::kPolygon, Arrow({60, 60}, 52, 200)},
      {"an arrow cut by the edge", Kind::kPolygon, Arrow({4, 115}, 13, 120)},
      {"an upright arm of the cross", Kind::kPolygon,
       Moved({{0, -4}, {2, -16}, {-2, -16}, {0, -4}}, {80, 60})},
      {"a diagonal arm of the cross", Kind::kPolygon,
       Moved({{4, -4}, {14, -16}, {16, -14}, {4, -4}}, {80, 60})},
      {"a thin wedge", Kind::kPolygon, Wedge({10, 112}, 150, 57)},
      {"a large polygon",
       Kind::kPolygon,
       {{-7, 3}, {150, -12}, {171, 70}, {96, 131}, {20, 90}, {40, 50}}},
      {"a tiny polygon", Kind::kPolygon, {{50, 50}, {52, 50}, {51, 52}}},
      {"a wide outline",
       Kind::kPolygon,
       Arrow({100, 70}, 30, 75),
       {PenStyle::kSolid, 3, kDarkGrey}},
      {"a fill without a pen", Kind::kPolygon, Arrow({100, 70}, 30, 290), kNoPen},
      {"a point's circle",
       Kind::kEllipse,
       {{76, 36}, {85, 45}},
       {PenStyle::kSolid, 1, kRed},
       {kLightGrey}},
      {"a large circle", Kind::kEllipse, {{20, 10}, {131, 111}}},
      {"a sign without a pen", Kind::kEllipse, {{8, 8}, {34, 34}}, kNoPen},
      {"an on-screen button",
       Kind::kRoundedRectangle,
       {{100, 70}, {148, 110}},
       {PenStyle::kSolid, 1, kDarkGrey},
       {kLightGrey},
       {12, 12}},
  };
}

void DrawOurs(Canvas& canvas, const ShapeCase& shape) {
  canvas.SetPen(shape.pen);
  canvas.SetBrush(shape.brush);
  switch (shape.kind) {
    case Kind::kPolygon: return canvas.Polygon(shape.corners);
    case Kind::kEllipse: return canvas.Ellipse(shape.Box());
    case Kind::kRoundedRectangle: return canvas.RoundedRectangle(shape.Box(), shape.corner_ellipse);
  }
}

// The shape as Qt's own painter makes it, with the pen and brush as the canvas hands them over.
QPainterPath QtPath(const ShapeCase& shape) {
  QPainterPath path;
  path.setFillRule(Qt::OddEvenFill);
  const int inset = shape.pen.style == PenStyle::kNone ? 0 : 1;
  const PixelRect box = shape.Box();
  const QRectF frame(box.left, box.top, box.Width() - inset, box.Height() - inset);
  switch (shape.kind) {
    case Kind::kPolygon: {
      QPolygonF polygon;
      for (const PixelPoint corner : shape.corners) polygon << QPointF(corner.x, corner.y);
      path.addPolygon(polygon);
      path.closeSubpath();
      break;
    }
    case Kind::kEllipse: path.addEllipse(frame); break;
    case Kind::kRoundedRectangle:
      path.addRoundedRect(frame, shape.corner_ellipse.width / 2.0,
                          shape.corner_ellipse.height / 2.0);
      break;
  }
  return path;
}

void DrawWithQt(Bitmap& bitmap, const ShapeCase& shape) {
  QImage image = AsImage(bitmap);
  QPainter painter(&image);
  const bool outlined = shape.pen.style != PenStyle::kNone;
  painter.setPen(outlined ? QPen(ToQt(shape.pen.colour), shape.pen.width, Qt::SolidLine,
                                 Qt::SquareCap, Qt::RoundJoin)
                          : QPen(Qt::NoPen));
  painter.setBrush(ToQt(shape.brush.colour));
  painter.setRenderHint(QPainter::Antialiasing);
  if (outlined) painter.translate(0.5, 0.5);
  painter.drawPath(QtPath(shape));
}

double DistanceToSegment(QPointF point, QPointF from, QPointF to) {
  const QPointF along = to - from;
  const double length = QPointF::dotProduct(along, along);
  const double share =
      length == 0 ? 0 : std::clamp(QPointF::dotProduct(point - from, along) / length, 0.0, 1.0);
  const QPointF nearest = from + share * along;
  return std::hypot(point.x() - nearest.x(), point.y() - nearest.y());
}

double DistanceToBoundary(QPointF point, const QPolygonF& boundary) {
  double nearest = INFINITY;
  for (qsizetype i = 0; i < boundary.size(); ++i) {
    nearest = std::min(nearest,
                       DistanceToSegment(point, boundary[i], boundary[(i + 1) % boundary.size()]));
  }
  return nearest;
}

int ChannelDifference(Pixel a, Pixel b) {
  const Colour x = ToColour(a);
  const Colour y = ToColour(b);
  return std::max(
      {std::abs(x.red - y.red), std::abs(x.green - y.green), std::abs(x.blue - y.blue)});
}

// How far from the middle of a pixel the edge of a shape may pass and still show in it: the
// pen's half width and a little over half the pixel's diagonal.
double EdgeReach(const Pen& pen) {
  return pen.style == PenStyle::kNone ? 0.75 : std::max(pen.width / 2.0, 0.5) + 0.75;
}

// Pixels wholly inside or outside a shape are the same as Qt made them; on its edges our own
// smoothing may differ from Qt's a little in how much of a pixel it gives the pen or the fill.
TEST(ShapeDrawingTest, ShapesLookAsQtDrewThem) {
  constexpr int kEdgeTolerance = 80;  // of 255, in any channel
  for (const ShapeCase& shape : Cases()) {
    SCOPED_TRACE(shape.name);
    Bitmap ours({160, 120}, kSea);
    Canvas canvas(ours);
    DrawOurs(canvas, shape);
    Bitmap qt({160, 120}, kSea);
    DrawWithQt(qt, shape);

    const double shift = shape.pen.style == PenStyle::kNone ? 0 : 0.5;
    const QPolygonF boundary = QtPath(shape).toFillPolygon(QTransform::fromTranslate(shift, shift));
    int edges = 0;
    long total = 0;
    for (int y = 0; y < ours.Height(); ++y) {
      for (int x = 0; x < ours.Width(); ++x) {
        const int difference = ChannelDifference(ours.At({x, y}), qt.At({x, y}));
        const bool edge = DistanceToBoundary({x + 0.5, y + 0.5}, boundary) < EdgeReach(shape.pen);
        if (!edge) {
          EXPECT_EQ(difference, 0) << "at " << x << ", " << y;
          continue;
        }
        ++edges;
        total += difference;
        EXPECT_LE(difference, kEdgeTolerance) << "at " << x << ", " << y;
      }
    }
    EXPECT_LE(total, edges * 12) << "on average";
  }
}

// Each shape drawn on a thread of its own, which has drawn nothing before it.
Bitmap DrawnAfresh(const std::vector<ShapeCase>& shapes) {
  Bitmap bitmap({160, 120}, kSea);
  for (const ShapeCase& shape : shapes) {
    std::thread([&] {
      Canvas canvas(bitmap);
      DrawOurs(canvas, shape);
    }).join();
  }
  return bitmap;
}

// A frame's marks are mostly those of the frame before, drawn again or moved by whole pixels. What
// is laid again must be what the shape would lay drawn afresh, and any difference draws it anew.
TEST(ShapeDrawingTest, AShapeDrawnAgainLooksAsDrawnAfresh) {
  const auto with = [](ShapeCase shape, auto change) {
    change(shape);
    return shape;
  };
  const auto moved = [](ShapeCase shape, PixelPoint by) {
    shape.corners = Moved(shape.corners, by);
    return shape;
  };
  const ShapeCase arrow{"", Kind::kPolygon, Arrow({60, 50}, 26, 40)};
  const ShapeCase outlined = with(arrow, [](ShapeCase& shape) {
    shape.pen = {PenStyle::kSolid, 1, kDarkGrey};
    shape.brush = {kLightGrey};
  });
  const ShapeCase unpenned = with(arrow, [](ShapeCase& shape) { shape.pen = kNoPen; });
  const ShapeCase button{
      "", Kind::kRoundedRectangle, {{40, 30}, {100, 70}}, kAccentPen, kAccentBrush, {12, 12}};

  struct Case {
    const char* name;
    ShapeCase before;
    std::vector<ShapeCase> shapes;
  };
  const Case cases[] = {
      {"the same again", arrow, {arrow}},
      {"moved by whole pixels", arrow, {moved(arrow, {7, -3})}},
      {"moved without a pen", unpenned, {moved(unpenned, {-5, 9})}},
      {"a corner moved", arrow, {with(arrow, [](ShapeCase& shape) { shape.corners[3].x += 1; })}},
      {"a corner a little rounder",
       button,
       {with(button,
             [](ShapeCase& shape) {
               shape.corner_ellipse = {12, 13};
             })}},
      {"a rounded one moved", button, {moved(button, {1, 0})}},
      {"another colour",
       arrow,
       {with(arrow,
             [](ShapeCase& shape) {
               shape.pen.colour = kDarkGrey;
               shape.brush.colour = kDarkGrey;
             })}},
      {"another fill",
       outlined,
       {with(outlined, [](ShapeCase& shape) { shape.brush.colour = kSea; })}},
      {"another outline",
       outlined,
       {with(outlined, [](ShapeCase& shape) { shape.pen.colour = kRed; })}},
      {"a wider pen", arrow, {with(arrow, [](ShapeCase& shape) { shape.pen.width = 2; })}},
      {"a dashed pen",
       outlined,
       {with(outlined, [](ShapeCase& shape) { shape.pen.style = PenStyle::kDashed; })}},
      {"no longer cut by the edge", moved(arrow, {-50, 0}), {moved(arrow, {-25, 0})}},
      {"cut by the edge", moved(arrow, {-25, 0}), {moved(arrow, {-50, 0})}},
      {"at two places in a frame", arrow, {arrow, moved(arrow, {40, 20})}},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    Bitmap scratch({160, 120}, kSea);
    Canvas before(scratch);
    DrawOurs(before, test.before);
    Bitmap kept({160, 120}, kSea);
    Canvas canvas(kept);
    for (const ShapeCase& shape : test.shapes) DrawOurs(canvas, shape);
    EXPECT_TRUE(kept == DrawnAfresh(test.shapes));
  }
}

// What the threads of the process other than this one have run, and how often this one waited.
struct OtherWork {
  long waits = 0;
  std::vector<std::pair<std::string, long long>> helpers;  // Qt's pooled threads: id, time run

  static OtherWork Now() {
    OtherWork work;
    std::ifstream status("/proc/thread-self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with("voluntary_ctxt_switches:")) work.waits = std::stol(line.substr(24));
    }
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
      std::string name;
      std::getline(std::ifstream(task.path() / "comm"), name);
      long long ran = 0;
      if (name.starts_with("Thread (pooled)") && std::ifstream(task.path() / "schedstat") >> ran) {
        work.helpers.emplace_back(task.path().filename(), ran);
      }
    }
    return work;
  }
};

// The shapes of a map's frame are drawn on the thread that draws the frame, which never waits
// for another to help it.
TEST(ShapeDrawingTest, AFramesShapesNeedNoOtherThread) {
  UiDriver ui;
  ui.Call([] {
    Bitmap frame({480, 640}, kSea);
    Canvas canvas(frame);
    const auto draw_frame = [&] {
      for (int angle = 0; angle < 360; angle += 45) {
        for (ShapeCase shape : Cases()) {
          shape.corners = Moved(shape.corners, {angle, 3 * angle / 2});
          DrawOurs(canvas, shape);
        }
        canvas.SetPen({PenStyle::kSolid, 1, kDarkGrey});
        canvas.SetBrush({kLightGrey});
        canvas.Polygon(Wedge({240, 320}, 300, angle));
        canvas.Ellipse(PixelRect{240, 320, 241, 321}.Grown(20 + angle));
        canvas.RoundedRectangle(PixelRect{10, 10, 470, 630}, {24, 24});
        // The drift alarm's circle.
        canvas.SetPen({PenStyle::kDashed, 1, kRed});
        canvas.SetBrush(kNoBrush);
        canvas.Ellipse(PixelRect{240, 320, 241, 321}.Grown(100 + angle));
      }
    };
    draw_frame();  // what Qt sets up once
    const OtherWork before = OtherWork::Now();
    for (int frames = 0; frames < 3; ++frames) draw_frame();
    const OtherWork after = OtherWork::Now();
    EXPECT_EQ(after.waits, before.waits);
    EXPECT_EQ(after.helpers, before.helpers);
  });
}

}  // namespace
}  // namespace wexa
