/*
 * Leads one long tour through the dialogs of the program on each device model, takes a screenshot
 * of every screen reached and inspects it. Tour lists the routes, a Hand carries out their steps,
 * and the test compares the dialog that is open with the expected one. Routes share one running
 * program, so a route may rely on the screen, the settings and the data that earlier ones left.
 */
#include <cstdlib>
#include <filesystem>
#include <set>

#include "demo/map_picture.h"
#include "journeys/fixture/hand.h"
#include "journeys/fixture/lake_journey.h"
#include "resources/dialogs/address_search.h"
#include "resources/dialogs/general_settings.h"
#include "resources/dialogs/key_mapping.h"
#include "resources/dialogs/point_editor.h"
#include "resources/dialogs/point_style.h"
#include "resources/dialogs/quick_menu.h"

namespace wexa {
namespace {

// Counts different dialogs, not routes: 196 is the goal of three routes and 134 of two, yet each
// counts once. A new route to another dialog has to raise it.
constexpr int kDialogCount = 54;
constexpr int kKeyboardDialog = 244;  // a Smartphone has a keypad instead

// One thing that the user does. A caption or an id stands for pressing that control.
struct Step {
  // This constructor and the next are implicit, so that a route can list bare captions and ids.
  // The lambda keeps only the pointer, so the caption must outlive the step, as a literal does.
  Step(const wchar_t* caption) : take([=](Hand& hand) { hand.Press(caption); }) {}
  Step(int id) : take([=](Hand& hand) { hand.Press(id); }) {}
  explicit Step(std::function<void(Hand&)> action) : take(std::move(action)) {}

  std::function<void(Hand&)> take;
};

Step Pick(const TreePath& path) {
  return Step([=](Hand& hand) { hand.Pick(path); });
}
Step Type(int field, std::wstring_view text) {
  // Copies the view, not its characters: the text has to be a literal or otherwise outlive the
  // tour. The same holds for the item in Choose.
  return Step([=](Hand& hand) { hand.Type(field, text); });
}
Step Choose(int list, std::wstring_view item) {
  return Step([=](Hand& hand) { hand.Choose(list, item); });
}
Step Hit(Key key) {
  return Step([=](Hand& hand) { hand.Hit(key); });
}

struct Route {
  std::string_view screen;  // names the screenshot
  int dialog;
  std::vector<Step> steps;  // from where the route before ended
  // Some dialogs have a second layout for wide screens with its own id: the point editor is 104,
  // but 118 in landscape. Left out, it equals the portrait id.
  int landscape_dialog = dialog;
};

// One tour: each route goes on from the screen before.
std::vector<Route> Tour() {
  const Step back(&Hand::Back);
  // Goes back to the map first, so a route that begins with it does not depend on where the last
  // one ended. Enter then opens the main menu, or the quick menu while the drift alarm is armed.
  const Step menu([](Hand& hand) {
    hand.BackToMap();
    hand.Hit(Key::kEnter);
  });
  const Step setup = L"Advanced Setup";
  // The order matters. A route without the menu step goes on from the dialog before it, and some
  // prepare others: the OK at the start of "quick_menu" arms the drift alarm that the row above
  // left open, which is why Enter then gives dialog 225. The next route disarms it, or the later
  // menu steps would end in the quick menu too.
  return {
      {"main_menu", 105, {menu}},
      {"about", 120, {L"About"}},
      {"satellites", 116, {menu, L"Satellites"}},
      {"quick_setup", 142, {menu, L"Quick Setup"}},
      {"colour_picker", 127, {L"Color of the track"}},

      {"points_list", 107, {menu, L"List points", Pick({L"Lake walk", L"Jetty"})}},
      {"point_editor", 104, {L"Upd."}, 118},
      {"point_comment", 229, {point_editor::kComment}},
      {"point_alert", 243, {back, point_style::kAlertButton}},
      {"icon_picker", 137, {back, kIconBox}},
      {"group_update", 132, {menu, L"List points", Pick({L"Lake walk"}), L"Upd."}, 138},

      {"navigation_menu", 201, {menu, L"Navigation"}},
      {"route_menu", 202, {L"Setup the route"}},
      {"route_steps", 198, {L"Route with steps"}},
      {"route_import", 235, {back, L"Import"}},
      {"route_export", 240, {back, L"Export"}},
      {"navigation_dashboard", 196, {menu, L"Navigation", L"Dashboard"}},

      {"track_menu", 143, {menu, L"Track"}},
      {"track_load", 130, {L"Load"}},
      {"track_delete", 125, {back, L"Delete"}},
      {"track_colour", 126, {back, L"Change the color"}},
      {"track_import", 239, {back, L"Import"}},
      {"track_export", 238, {back, L"Export"}},

      {"tools_menu", 123, {menu, L"Tools"}},
      {"points_import", 212, {L"Import points"}},
      {"points_export", 124, {back, L"Export points"}},
      {"address_search",
       247,
       {back, L"Search for an address", L"Yes", Type(address_search::kCity, L"Velmora"),
        Type(address_search::kCountry, L"France")}},
      {"address_list", 248, {kOk}},
      {"statistics", 140, {menu, L"Tools", L"Statistics"}},
      {"graphs", 188, {menu, L"Tools", L"Graphics"}},
      {"graph_parameters", 189, {L"Conf"}},
      {"dashboard_1", 196, {menu, L"Tools", L"Dashboard 1"}},
      {"dashboard_2", 196, {menu, L"Tools", L"Dashboard 2"}},

      {"setup_menu", 109, {menu, setup}},
      {"display_settings", 110, {L"Display"}, 122},
      {"track_settings", 111, {back, L"Track"}, 119},
      {"key_mapping", 129, {back, L"Key", Choose(key_mapping::kKeyList, L"Button Up")}},
      {"favourites",
       184,
       {Choose(key_mapping::kSlotLists[0], L"Display favourites nr 1"), kOk, Hit(Key::kUp)}},
      {"navigation_options", 210, {menu, setup, L"Navigation"}},
      {"internet_maps", 192, {back, L"Internet maps"}, 249},
      {"internet_sources", 246, {L"Sources"}},
      {"alerts_list", 135, {menu, setup, L"Alerts"}},
      {"alert_type", 223, {L"New"}},
      {"alert_editor", 134, {L"Proximity alert"}},
      {"altitude_alert", 134, {menu, setup, L"Alerts", L"New", L"Altitude alert"}},
      {"maps_list", 144, {menu, setup, L"Maps", Pick({L"Maps", L"Lake Velmora"})}},
      {"map_correction", 233, {L"Correct"}},
      {"map_editor", 146, {back, L"Update"}},
      {"file_select", 214, {L"Import", Pick({L"\\", L"My Documents", L"Maps", L"Summit.map"})}},
      {"utm_zone", 186, {kOk}},
      {"gps_settings", 106, {menu, setup, L"GPS"}, 217},
      {"static_nav", 241, {L"Functions to manage StaticNav", L"Static Nav", L"Yes", L"Yes"}},
      {"drift_alarm", 165, {menu, L"Tools", L"Drift alarm"}, 166},
      {"quick_menu", 225, {kOk, menu}},

      // These change what later screens do.
      {"general_settings",
       245,
       {quick_menu::kDisableDriftAlarm, L"Yes", menu, setup, L"General"},
       231},
      {"file_save", 237, {general_settings::kFileSelectionBox, kOk, menu, L"Track", L"Save"}},
      {"keyboard",
       kKeyboardDialog,
       {menu, setup, L"General", general_settings::kKeyboardBox, kOk, menu, L"Tools",
        L"Search for an address", Hit(Key::kDown), Hit(Key::kDown)}},
  };
}

class EveryScreen : public LakeJourney, public testing::WithParamInterface<DeviceModel> {
 protected:
  // The model has to be set before the program starts, hence in the constructor.
  EveryScreen() { device.model = GetParam(); }
};

TEST_P(EveryScreen, IsReachedAndTidy) {
  // A folder that is already set in the environment wins over the default.
  setenv("WEXA_SCREENSHOTS", WEXA_SCREENS_FOLDER, /*replace=*/0);
  std::filesystem::create_directories(std::getenv("WEXA_SCREENSHOTS"));
  StartOnTheWalk(demo::DrawMapPicture);
  const bool keys_alone = device.model.smartphone;
  Hand hand(*ui, keys_alone);
  const bool landscape = device.model.screen.width > device.model.screen.height;

  std::set<int> reached;
  for (const Route& route : Tour()) {
    // Skipped before any of its steps is taken. It is the last route, so nothing builds on it.
    if (keys_alone && route.dialog == kKeyboardDialog) continue;
    SCOPED_TRACE(route.screen);
    for (const Step& step : route.steps) step.take(hand);
    // A miss is recorded and the tour goes on, so one run can report several. Routes that continue
    // from the missed screen may fail after it, until one starts from the menu again.
    if (ui->DialogId() != (landscape ? route.landscape_dialog : route.dialog)) {
      ADD_FAILURE() << "not reached: " << ui->Describe();
      continue;
    }
    // Stores the portrait id in landscape as well, so that the total is the same for both.
    reached.insert(route.dialog);
    Inspect(route.screen);
    if (keys_alone) {
      EXPECT_THAT(hand.ControlsBeyondTheKeys(), testing::IsEmpty());
    }
  }
  // Expects 54 dialogs, or 53 on a device with keys alone, where the keyboard is left out. This
  // also notices a route that was dropped from the tour.
  EXPECT_EQ(std::ssize(reached), kDialogCount - (keys_alone ? 1 : 0));
}

ON_EVERY_DEVICE(EveryScreen);
INSTANTIATE_TEST_SUITE_P(OnAMonitor, EveryScreen, testing::Values(kDesktop),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace wexa
