#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "app/main_window/redraw.h"
#include "demo/demo_device.h"
#include "demo/lake_walk.h"
#include "demo/map_picture.h"
#include "journeys/fixture/lake_journey.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

// The moving map with everything on it: the demo's map, track, points and route, the compass,
// the scale bar, the buttons, the altitude band and the panel.
class MapScreens : public LakeJourney, public testing::WithParamInterface<DeviceModel> {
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
  setenv("WEXA_SCREENSHOTS", WEXA_SCREENS_FOLDER, /*replace=*/0);
  std::filesystem::create_directories(std::getenv("WEXA_SCREENSHOTS"));
  StartOnTheWalk(demo::DrawMapPicture);
  ui->Call([] { MainMapView->DisplayFlags.Set(DisplayAltitudeGraph); });
  const auto map_is_loaded = [&] {
    clock.Advance(300);
    return ui->Call([] {
      return std::ranges::any_of(MainMapView->Maps.AllMaps(),
                                 [](const auto& map) { return map->State() == MapState::kLoaded; });
    });
  };
  ASSERT_TRUE(Eventually(map_is_loaded));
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

}  // namespace
}  // namespace wexa
