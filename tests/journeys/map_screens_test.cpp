#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "app/main_window/redraw.h"
#include "core/globals/windows.h"
#include "core/text/format.h"
#include "demo/demo_device.h"
#include "demo/lake_walk.h"
#include "demo/map_picture.h"
#include "journeys/fixture/lake_journey.h"
#include "mapview/map_view.h"
#include "resources/dialogs/route_steps.h"

namespace wexa {
namespace {

// The demo's walk on the demo's own map, with screenshots.
class DemoWalk : public LakeJourney {
 protected:
  void StartOnTheDemosMap() {
    setenv("WEXA_SCREENSHOTS", WEXA_SCREENS_FOLDER, /*replace=*/0);
    std::filesystem::create_directories(std::getenv("WEXA_SCREENSHOTS"));
    StartOnTheWalk(demo::DrawMapPicture);
    const auto map_is_loaded = [&] {
      clock.Advance(300);
      return ui->Call([] {
        return std::ranges::any_of(MainMapView->Maps.AllMaps(), [](const auto& map) {
          return map->State() == MapState::kLoaded;
        });
      });
    };
    ASSERT_TRUE(Eventually(map_is_loaded));
  }
};

// The moving map with everything on it: the demo's map, track, points and route, the compass,
// the scale bar, the buttons, the altitude band and the panel.
class MapScreens : public DemoWalk, public testing::WithParamInterface<DeviceModel> {
 protected:
  MapScreens() { device.model = GetParam(); }

  struct Look {
    std::string_view name;
    bool night;
    bool turning;
  };

  // Paints the map as it looks and returns the rotation it was painted at.
  int PaintAs(const Look& look) {
    return ui->Call([&] {
      MapView& view = *MainMapView;
      view.DisplayFlags.Set(DisplayNight, look.night);
      view.SetTurningView(look.turning);
      view.ViewState.Clear(ViewButtonsHidden);
      // The first paint turns the view toward the course, and the second shows it there.
      PaintMainWindow();
      {
        const auto lock = view.LockView();
        view.AnimateZoomAndRotation(true);
      }
      PaintMainWindow();
      return view.Transform.RotationIndex.load();
    });
  }
};

TEST_P(MapScreens, ShowTheMapByDayAndNightNorthUpAndTurning) {
  StartOnTheDemosMap();
  ui->Call([] { MainMapView->DisplayFlags.Set(DisplayAltitudeGraph); });
  // The wait has made the last fix an old one.
  SendFix(demo::LakeWalk(demo::kHeadStartSeconds)(45), 5);
  const int course = ui->Call([] { return MainMapView->Fix.Course; });

  // While navigating there are three buttons, and afterwards the whole row.
  for (const Look& look :
       {Look{"map_navigating_day", false, false}, Look{"map_navigating_night", true, false}}) {
    EXPECT_EQ(PaintAs(look), 0);
    Inspect(look.name);
  }
  ui->Call([] { MainMapView->StopNavigation(WithSound::kNo); });
  for (const Look& look :
       {Look{"map_turning_day", false, true}, Look{"map_turning_night", true, true}}) {
    EXPECT_EQ(PaintAs(look), course);
    Inspect(look.name);
  }
}

INSTANTIATE_TEST_SUITE_P(On, MapScreens,
                         testing::Values(kPocketPc, kLandscapePocketPc, kLargePocketPc,
                                         kWidePocketPc, kSmartphone, kSmallSmartphone, kDesktop),
                         testing::PrintToStringParamName());

// A moment of the walk at which a point stands where the compass usually does.
struct CrowdedCorner {
  DeviceModel model;
  int second;
  const wchar_t* target;
};

std::ostream& operator<<(std::ostream& stream, const CrowdedCorner& corner) {
  return stream << corner.model << "_at_" << corner.second;
}

class CornerFigures : public DemoWalk, public testing::WithParamInterface<CrowdedCorner> {
 protected:
  CornerFigures() { device.model = GetParam().model; }

  // The main window's picture once the view has come to rest.
  Bitmap PaintAtRest() {
    return ui->Call([] {
      Bitmap last;
      for (int paint = 0; paint < 10; ++paint) {
        PaintMainWindow();
        Bitmap picture = WindowCanvas(MainWindow).Target();
        if (picture == last) break;
        last = std::move(picture);
      }
      return last;
    });
  }

  static std::vector<PixelPoint> Difference(const Bitmap& a, const Bitmap& b) {
    std::vector<PixelPoint> pixels;
    for (int y = 0; y < a.Size().height; ++y) {
      for (int x = 0; x < a.Size().width; ++x) {
        if (a.At({x, y}) != b.At({x, y})) pixels.push_back({x, y});
      }
    }
    return pixels;
  }

  static PixelRect Bounds(const std::vector<PixelPoint>& pixels) {
    if (pixels.empty()) return {};
    PixelRect bounds = PixelRect::At(pixels.front(), {1, 1});
    for (const auto [x, y] : pixels) {
      bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x + 1),
                std::max(bounds.bottom, y + 1)};
    }
    return bounds;
  }
};

// The compass and its figure are found by what they change on the screen, and the points' icons,
// labels and markers by what their absence changes.
TEST_P(CornerFigures, TheCompassStandsWholeAndClearOfThePoints) {
  StartOnTheDemosMap();
  OpenFromMainMenu({L"Navigation", L"Setup the route", L"Route with steps"});
  ui->PickTreeEntry(route_steps::kTree, {std::wstring(L"Lake walk/") + GetParam().target});
  ui->Press(L"Navigate to");
  ASSERT_TRUE(IsOnMap());
  SendFix(demo::LakeWalk(demo::kHeadStartSeconds)(GetParam().second), 5);
  WaitForBanner(L"");

  const FakeClock::Pause pause(clock);
  const Bitmap everything = PaintAtRest();
  Inspect("map_crowded_corner");
  ui->Call([] { MainMapView->DisplayFlags.Clear(DisplayMovingDirection); });
  const Bitmap without_compass = PaintAtRest();
  ui->Call([] {
    MapView& view = *MainMapView;
    for (Point* point : view.Points.PointsList) {
      if (point != view.Points.Gps) point->SetDisplayMode(PointDisplayMode::kDeactivated);
    }
    view.Points.NearListTime = 0;
  });
  const Bitmap without_points = PaintAtRest();

  const PixelRect area = ui->Call([] { return MainMapView->Painting.MapAreaRect; });
  const PixelRect compass = Bounds(Difference(everything, without_compass));
  ASSERT_FALSE(compass.IsEmpty());
  const std::string where = Sprintf("the compass from %d, %d to %d, %d", compass.left, compass.top,
                                    compass.right, compass.bottom);
  // Whole: nothing of it reaches the edge of the map, where it would be cut.
  EXPECT_EQ(compass.Grown(1).Intersection(area), compass.Grown(1)) << where;
  const std::vector<PixelPoint> points = Difference(without_compass, without_points);
  ASSERT_FALSE(points.empty());
  EXPECT_EQ(
      std::ranges::count_if(points, [&](PixelPoint pixel) { return compass.Contains(pixel); }), 0)
      << where << " covers a point";
}

INSTANTIATE_TEST_SUITE_P(On, CornerFigures,
                         testing::Values(CrowdedCorner{kSmallSmartphone, 240, L"Campsite"},
                                         CrowdedCorner{kSmartphone, 270, L"Campsite"},
                                         CrowdedCorner{kLargePocketPc, 1110, L"Campsite"},
                                         CrowdedCorner{kWidePocketPc, 555, L"Campsite"}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace wexa
