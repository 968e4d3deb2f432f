#include "mapview/paint/track_picture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

namespace wexa {
namespace {

constexpr PixelSize kSize = {160, 120};
constexpr Colour kWhite16 = kWhite;

struct TestLine {
  Pen halo;
  Pen pen;
  std::vector<PixelPoint> points;
};

// What lay under the tracks, different at every frame: a kept picture must not depend on it.
Bitmap Underneath(std::minstd_rand& random) {
  Bitmap picture(kSize);
  const auto seed = static_cast<Pixel>(random());
  for (int y = 0; y < kSize.height; ++y) {
    for (int x = 0; x < kSize.width; ++x) {
      picture.Row(y)[x] = static_cast<Pixel>(seed + x * 37 + y * 1031);
    }
  }
  return picture;
}

Bitmap DrawnDirectly(Bitmap picture, const std::vector<TestLine>& lines) {
  Canvas canvas(picture);
  for (const TestLine& line : lines) {
    for (const Pen& pen : {line.halo, line.pen}) {
      canvas.SetPen(pen);
      canvas.Polyline(line.points);
    }
  }
  return picture;
}

Bitmap DrawnKept(Bitmap picture, TrackPicture& kept, const std::vector<TestLine>& lines) {
  kept.BeginFrame();
  for (const TestLine& line : lines) kept.AddLine(line.halo, line.pen, line.points);
  Canvas canvas(picture);
  kept.Draw(canvas);
  return picture;
}

// Frame after frame the lines change as a track's do, and now and then as a view's do: each frame
// drawn from what was kept is the frame drawn from scratch, whatever lay beneath, one that
// changed a little is drawn anew only around the change, and one all new, as in a pan, is drawn
// straight and kept only once a frame goes on from it.
TEST(TrackPicture, EachFrameIsTheOneDrawnFromScratchAndOnlyChangesAreDrawnAnew) {
  std::minstd_rand random(7);
  const auto somewhere = [&](int margin) {
    return PixelPoint{static_cast<int>(random() % (kSize.width + 2 * margin)) - margin,
                      static_cast<int>(random() % (kSize.height + 2 * margin)) - margin};
  };
  const auto near = [&](PixelPoint point) {
    return PixelPoint{point.x + static_cast<int>(random() % 9) - 4,
                      point.y + static_cast<int>(random() % 9) - 4};
  };
  // A live track over a faint dashed one and a wide one, each lap over the same ground.
  std::vector<TestLine> lines = {
      {kNoPen, {PenStyle::kDashed, 1, {0, 0, 255}}, {}},
      {kNoPen, {PenStyle::kSolid, 3, {0, 160, 0}}, {}},
      {{PenStyle::kSolid, 4, kWhite16}, {PenStyle::kSolid, 2, {255, 0, 0}}, {}},
  };
  for (TestLine& line : lines) {
    line.points.push_back(somewhere(0));
    for (int i = 0; i < 300; ++i) line.points.push_back(near(line.points.back()));
  }

  enum Change { kNone, kAppend, kMoveLast, kThin, kThinTwo, kInsert, kPan, kFar, kRecolour };
  TrackPicture kept;
  int changes_of_the_track = 0;
  int small_changes = 0;
  for (int frame = 0; frame < 400; ++frame) {
    const bool straight_before = kept.DrewStraight();
    const auto change = static_cast<Change>(frame == 0 ? 0 : random() % 9);
    std::vector<PixelPoint>& live = lines.back().points;
    const auto middle = [&] { return live.begin() + 1 + random() % (live.size() - 2); };
    switch (change) {
      case kNone: break;
      case kAppend: live.push_back(near(live.back())); break;
      case kMoveLast: live.back() = near(live.back()); break;
      case kThin: live.erase(middle()); break;
      case kThinTwo:
        live.erase(middle());
        live.push_back(near(live.back()));
        break;
      case kInsert: {
        const auto at = middle();
        live.insert(at, near(*at));
        break;
      }
      case kPan:
        for (TestLine& line : lines) {
          for (PixelPoint& point : line.points) point = point + PixelPoint{3, -2};
        }
        break;
      case kFar: live.push_back(somewhere(100000)); break;
      case kRecolour: lines[1].pen.colour.red ^= 0x80; break;
    }
    const Bitmap underneath = Underneath(random);
    ASSERT_TRUE(DrawnKept(underneath, kept, lines) == DrawnDirectly(underneath, lines))
        << "frame " << frame << " after change " << change;
    const std::int64_t whole = std::int64_t{kSize.width} * kSize.height;
    if (frame > 0 && change == kNone) {
      EXPECT_FALSE(kept.DrewStraight()) << "frame " << frame;
      EXPECT_EQ(kept.RedrawnArea() == 0, !straight_before) << "frame " << frame;
    }
    if (change == kPan) {
      EXPECT_TRUE(kept.DrewStraight()) << "frame " << frame;
      EXPECT_EQ(kept.RedrawnArea(), 0) << "frame " << frame;
    }
    if (!straight_before && (change == kAppend || change == kMoveLast || change == kThin)) {
      ++changes_of_the_track;
      small_changes += kept.RedrawnArea() < whole / 8;
    }
  }
  EXPECT_GT(small_changes, changes_of_the_track * 9 / 10);
}

// A new size, or a line that comes or goes, is drawn anew at once; what an earlier frame left
// beyond where the lines now reach never shows. Lines of a single point set nothing, as when drawn
// directly.
TEST(TrackPicture, FollowsANewSizeAndLinesThatComeAndGo) {
  const Pen pen{PenStyle::kSolid, 2, {255, 0, 0}};
  const std::vector<std::vector<TestLine>> frames = {
      {{kNoPen, pen, {{5, 5}}}},
      {{kNoPen, pen, {{5, 5}, {40, 30}}}},
      {{kNoPen, pen, {{5, 5}, {40, 30}}}, {kNoPen, pen, {{0, 60}, {150, 60}}}},
      {{kNoPen, pen, {{0, 60}, {150, 60}}}},
      {{kNoPen, pen, {{120, 10}, {150, 100}}}},
      {{kNoPen, pen, {{5, 5}, {30, 30}}}, {kNoPen, pen, {{5, 40}, {30, 40}}}},
      {{kNoPen, pen, {{5, 5}, {30, 30}}}, {kNoPen, pen, {{5, 40}, {30, 40}, {150, 40}}}},
      {},
  };
  TrackPicture kept;
  for (const PixelSize size : {kSize, PixelSize{100, 100}}) {
    const Bitmap underneath(size, {10, 20, 30});
    for (std::size_t i = 0; i < frames.size(); ++i) {
      ASSERT_TRUE(DrawnKept(underneath, kept, frames[i]) == DrawnDirectly(underneath, frames[i]))
          << "frame " << i << " at " << size.width;
    }
  }
}

// A graph of one vertex a column, as the altitude band's, whose columns move by a pixel here and
// there at each frame, as when the track thins: it is drawn anew only around them, though they
// are many.
TEST(TrackPicture, AGraphWhoseColumnsMoveHereAndThereIsDrawnAnewOnlyAroundThem) {
  constexpr PixelSize kBand = {480, 120};
  const Pen halo{PenStyle::kSolid, 3, kWhite16};
  const Pen pen{PenStyle::kSolid, 1, {96, 96, 255}};
  std::vector<TestLine> graph = {{halo, pen, {}}};
  std::vector<PixelPoint>& points = graph.front().points;
  for (int x = 0; x < kBand.width; ++x) {
    points.push_back({x, 60 + static_cast<int>(30 * std::sin(x / 40.0))});
  }
  std::minstd_rand random(3);
  const Bitmap underneath(kBand, {10, 20, 30});
  TrackPicture kept;
  for (int frame = 0; frame < 20; ++frame) {
    if (frame >= 2) {
      for (int moved = 0; moved < 45; ++moved) {
        points[random() % points.size()].y += random() % 2 ? 1 : -1;
      }
    }
    ASSERT_TRUE(DrawnKept(underneath, kept, graph) == DrawnDirectly(underneath, graph))
        << "frame " << frame;
    if (frame >= 2) {
      EXPECT_LT(kept.RedrawnArea(), std::int64_t{kBand.width} * 60 / 2) << "frame " << frame;
    }
  }
}

}  // namespace
}  // namespace wexa
