/*
 * Sends key actions through the program as key presses and checks the banner, dialog or state that
 * follows. Press writes the action into the Down key's row of KeyActionTable and then presses
 * Down, so that it runs by the same path as a user's key; BannerOf also returns the banner.
 * EnterMode brings the view into the state an action needs. Two later tests change the mapping
 * through the Key dialog instead, where a key has a chain of slots: a slot whose action cannot run
 * passes the press on to the next.
 */
#include "app/keys/action_names.h"
#include "app/services.h"
#include "core/globals/state_flags.h"
#include "journeys/fixture/journey.h"
#include "platform/system/utf8.h"
#include "resources/dialogs/key_mapping.h"
#include "tiles/net_map_manager.h"

namespace wexa {
namespace {

using enum KeyAction;
using key_mapping::kKeyList;
using key_mapping::kSlotLists;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::wstring_view kUnavailable = L"Action not available";
constexpr std::wstring_view kAdded = L"\nAdded";

enum Mode { kAutoZoom, kManualZoom, kPanning, kReplaying, kNavigating, kAnchored };

// One row of the table. An empty banner does not mean silence but anything except kUnavailable,
// and dialog 0 means that the map stays in front.
struct ActionCase {
  KeyAction action;
  Mode mode = kAutoZoom;
  std::wstring_view banner = {};  // or a part of it
  int dialog = 0;                 // that it opens, and that is left with Escape
};

// Each case finds the view as the one before left it, unless its mode differs.
constexpr ActionCase kCases[] = {
    {kDoNothing},
    {.action = kFavourites1, .dialog = 184},
    {.action = kFavourites2, .dialog = 184},
    {.action = kMainMenu, .dialog = 105},
    {.action = kQuickSetup, .dialog = 142},
    {.action = kAdvancedSetup, .dialog = 109},
    {.action = kTools, .dialog = 123},
    {.action = kListPoints, .dialog = 107},
    {.action = kListMaps, .dialog = 144},
    {.action = kRoute, .dialog = 202},
    {.action = kTrack, .dialog = 143},
    {.action = kDashboard1, .dialog = 196},
    {.action = kDashboard2, .dialog = 196},
    {.action = kNavigationDashboard, .dialog = 196},
    {.action = kSatellites, .dialog = 116},
    {.action = kChangeTrackColour, .dialog = 127},
    {kAddPoint, kAutoZoom, L"Point not added", 104},
    {kAddImmediatePoint, kAutoZoom, kAdded},
    {kToggleRecording, kAutoZoom, L"Track: Deactivated"},
    {kToggleRecording, kAutoZoom, L"Track: Activated"},
    {kToggleTurningView, kAutoZoom, L"View: turning"},
    {kToggleTurningView, kAutoZoom, L"View: North up"},
    {kToggleGps, kAutoZoom, L"GPS Deactivated"},
    {kToggleGps, kAutoZoom, L"GPS Activated"},
    {kCycleZoomMode, kAutoZoom, L"Manual Zoom"},
    {kCycleZoomMode, kAutoZoom, L"Zoom Proportional"},
    {kZoomIn, kAutoZoom, kUnavailable},
    {kCycleZoomMode, kAutoZoom, L"Auto Zoom"},
    {kShowPointNames},

    {kZoomIn, kManualZoom, L"Zoom +"},
    {kZoomOut, kManualZoom, L"Zoom -"},

    {kAddPointAtCentre, kPanning, kAdded},
    {kTurnRight, kPanning, L"Turning right"},
    {kTurnLeft, kPanning, L"Turning left"},
    {kTurnNorthUp, kPanning, L"Turning center"},
    {kShiftRight, kPanning, L"Right"},
    {kShiftLeft, kPanning, L"Left"},
    {kShiftUp, kPanning, L"Up"},
    {kShiftDown, kPanning, L"Down"},

    {kAddPointAtCentre, kReplaying, kAdded},
    {kPreviousTrackPoint, kReplaying, L"Previous point"},
    {kNextTrackPoint, kReplaying, L"Next point"},

    {.action = kNavigationDashboardIfNavigating, .mode = kNavigating, .dialog = 196},
    {kCycleZoomMode, kNavigating, kUnavailable},
    {kPreviousRoutePoint, kNavigating, L"No previous point."},
    {kNextRoutePoint, kNavigating, L"Summit"},
    {kPreviousRoutePoint, kNavigating, L"Hut"},

    {kToggleGps, kAnchored, kUnavailable},
    {kNextRoutePoint, kAnchored, kUnavailable},
    {.action = kTools, .mode = kAnchored, .dialog = 225},
};

// Navigation and zoom are reset first, so that the result does not hang on the mode before.
// kAnchored is kNavigating with the drift alarm on; the last line clears the alarm for the other
// modes.
void Enter(Mode mode) {
  MapView& view = *MainMapView;
  view.StopNavigation(WithSound::kNo);
  view.SetAutoZoom();
  if (mode == kManualZoom) view.SetManualZoom();
  if (mode == kPanning) view.StartManualPan();
  if (mode == kReplaying) view.SetReplayCursorAtCentre();
  // Starts at the first route point, Hut, which is why the cases get no previous point, then
  // Summit, then Hut again.
  if (mode == kNavigating || mode == kAnchored) view.NavigateTo(0);
  view.ViewState.Set(ViewDriftAlarm, mode == kAnchored);
}

class KeyActions : public Journey {
 protected:
  // Fills all five slots, so that the action runs whichever slot is tried. The Down key keeps this
  // mapping until it is next changed.
  void Press(KeyAction action) {
    ui->Call([&] { KeyActionTable[ActionKey::kDown] = {action, action, action, action, action}; });
    ui->PressKey(Key::kDown);
  }
  std::wstring BannerOf(KeyAction action) {
    return BannerAfter([&] { Press(action); });
  }
  std::wstring BannerOf(Key key) {
    return BannerAfter([&] { ui->PressKey(key); });
  }
  void EnterMode(Mode mode) {
    ui->Call([&] { Enter(mode); });
  }
  std::string PointsFile() { return device.ReadProgramFile(L"WexaVelmora.wgp"); }
  void OpenKeyMapping() { OpenFromMainMenu({L"Advanced Setup", L"Key"}); }
};

TEST_F(KeyActions, EachRunsOrSaysThatItIsNotAvailable) {
  StartWithFix();
  WalkNorth(4);
  AddPoint(L"Hut", L"Walk", FixAt(900));
  AddPoint(L"Summit", L"Walk", FixAt(2000));
  // Hut joins the route before Summit, as the cases expect. The group test keeps points that do
  // not belong to the walk off the route.
  ui->Call([] {
    for (Point* point : MainMapView->Points.PointsList) {
      if (point->GroupName == L"Walk") MainMapView->AddToRoute(point);
    }
  });

  // This pass comes before the cases because it needs the plain state after the start: with no
  // mode entered, the conditional actions have to refuse.
  for (int number = 0; number < kKeyActionCount; ++number) {
    const auto action = static_cast<KeyAction>(number);
    if (IsConditional(action)) {
      EXPECT_EQ(BannerOf(action), kUnavailable) << number;
    }
  }

  Mode mode = kAutoZoom;
  for (const ActionCase& test : kCases) {
    SCOPED_TRACE(ToUtf8(ActionName(test.action)));
    // A mode is entered only on a change, so cases of one mode build on each other: kCycleZoomMode
    // goes to Manual, then to Proportional, where kZoomIn is refused, and then back to Auto.
    if (test.mode != mode) EnterMode(mode = test.mode);
    // The Escape belongs inside the watched part, because closing a dialog may raise the banner:
    // kAddPoint opens 104 and says "Point not added" when it is left.
    const std::wstring banner = BannerAfter([&] {
      Press(test.action);
      EXPECT_EQ(ui->DialogId(), test.dialog);
      if (!IsOnMap()) ui->PressKey(Key::kEscape);
    });
    ASSERT_TRUE(IsOnMap());
    if (test.banner.empty()) {
      EXPECT_NE(banner, kUnavailable);
    } else {
      EXPECT_THAT(ToUtf8(banner), HasSubstr(ToUtf8(test.banner)));
    }
  }
}

TEST_F(KeyActions, MoveTheViewByTheirSteps) {
  StartWithFix();
  EnterMode(kPanning);
  ViewTransform& transform = MainMapView->Transform;

  // The results fit a step of 5 degrees that lands on a multiple of 5 within 0 to 355: 7 + 5 = 12
  // gives 10, 357 + 5 wraps to 2 and gives 0, and 2 - 5 wraps to 357 and gives 355.
  const auto turn = [&](int from, Key key) {
    transform.TargetRotation = from;
    ui->PressKey(key);
    return transform.RotationIndex.load();
  };
  EXPECT_EQ(turn(7, Key::kRight), 10);
  EXPECT_EQ(turn(357, Key::kRight), 0);
  EXPECT_EQ(turn(2, Key::kLeft), 355);
  // With north up again, right means east and up means north, which the two comparisons below rely
  // on.
  Press(kTurnNorthUp);

  const double latitude = transform.CentreLatitudeDegrees;
  const double longitude = transform.CentreLongitudeDegrees;
  Press(kShiftRight);
  Press(kShiftUp);
  EXPECT_GT(transform.CentreLongitudeDegrees, longitude);
  EXPECT_GT(transform.CentreLatitudeDegrees, latitude);

  EnterMode(kManualZoom);
  const auto scale = [&] { return ui->Call([&] { return transform.UserScale; }); };
  const float before = scale();
  ui->PressKey(Key::kLeft);
  EXPECT_FLOAT_EQ(scale(), before / 1.5f);
}

TEST_F(KeyActions, AddPointsOnceThereIsAFixAndSaveThem) {
  UseReceiver();
  Start();
  EXPECT_EQ(BannerOf(kAddVoicePoint), kUnavailable);
  EXPECT_EQ(BannerOf(kAddImmediatePoint), kUnavailable);
  // A track without a point has no end to mark with a gap.
  EXPECT_EQ(BannerOf(kToggleRecording), L"Track: Deactivated");
  EXPECT_EQ(BannerOf(kToggleRecording), L"Track: Activated");
  EXPECT_EQ(TrackPointCount(), 0);

  SendFix(FixAt());
  EXPECT_TRUE(BannerOf(Key::kUp).starts_with(L"Point\n10061"));
  EXPECT_THAT(PointsFile(), HasSubstr("Now"));

  Press(kAddVoicePoint);
  ui->WaitUntil([&] { return ui->Depth() == 2; });  // the recorder, over the editor
}

TEST_F(KeyActions, DeleteTheTrackSwitchInternetMapsAndTheDisplay) {
  StartWithFix();
  WalkNorth(3);
  EXPECT_EQ(BannerOf(kDeleteTrack), L"Track deleted");
  EXPECT_EQ(TrackPointCount(), 0);
  EXPECT_EQ(device.Journal(), "");

  // Only the first slot gets the action here. Press would put it in all five, and the same action
  // would stand again behind a declined one.
  const auto answered = [&](const wchar_t* answer) {
    return BannerAfter([&] {
      ui->Call([] { KeyActionTable[ActionKey::kDown] = {kToggleInternetMaps}; });
      ui->PressKey(Key::kDown);
      ui->Press(answer);
    });
  };
  EXPECT_EQ(answered(L"No"), kUnavailable);
  EXPECT_EQ(answered(L"Yes"), L"Internet Maps: Activated");
  EXPECT_TRUE(Eventually([] { return StateFlags2.Has(TileThreadRunning); }));
  EXPECT_EQ(BannerOf(kToggleInternetMaps), L"Internet Maps: Deactivated");
  EXPECT_FALSE(StateFlags2.Has(TileThreadRunning));

  Press(kTurnDisplayOff);
  ui->WaitUntil([] { return StateFlags.Has(DisplayOff); });
}

TEST_F(KeyActions, ARemappedKeyOutlivesTheRun) {
  InEarlierRun([&] {
    Start();
    OpenKeyMapping();
    ui->Choose(kSlotLists[0], L"Do nothing");
    ui->Press(L"Cancel");
    ui->Press(L"Key");
    EXPECT_EQ(ui->Text(kSlotLists[0]), L"Main menu");

    ui->Choose(kKeyList, L"Button Up");
    EXPECT_EQ(ui->Text(kSlotLists[2]), L"Add immediat point");
    // Main menu needs no special mode, so a slot after it could not be reached: the next one is
    // disabled and the old action in the third is cleared. A conditional action such as Zoom +
    // keeps the next slot open.
    ui->Choose(kSlotLists[0], L"Main menu");
    EXPECT_FALSE(ui->IsEnabled(kSlotLists[1]));
    EXPECT_EQ(ui->Text(kSlotLists[2]), L"Do nothing");
    ui->Choose(kSlotLists[0], L"Zoom + (Manual zoom)");
    ui->Choose(kSlotLists[1], L"Tools");
    EXPECT_FALSE(ui->IsEnabled(kSlotLists[2]));
    ui->Press(L"OK");
    EXPECT_TRUE(IsOnMap());
  });
  Start();
  // The new run starts in automatic zoom, where Zoom + cannot run, so the press falls through to
  // Tools.
  ui->PressKey(Key::kUp);
  EXPECT_EQ(ui->Title(), L"Tools");
}

TEST_F(KeyActions, AMenuOpenedFromTheFavouritesOutlastsACancelledScreen) {
  Start();
  Press(kFavourites1);
  ui->Press(L"Advanced setup");
  ui->WaitForTitle(L"Setup");
  ui->Press(L"Display");
  ui->Press(L"Cancel");
  EXPECT_EQ(ui->Title(), L"Setup");
}

TEST_F(KeyActions, AFavouritesMenuMadeOnASmartphoneRunsItsActionsOnTheMap) {
  device.model = kSmartphone;
  Start();
  OpenKeyMapping();
  ui->Choose(kKeyList, L"favourite menu nr 2");
  EXPECT_THAT(ui->Items(kSlotLists[0]), Not(testing::Contains(L"Display favourites nr 1")));
  ui->Choose(kSlotLists[0], L"Track");
  while (ui->FocusedId() != kSlotLists[3]) ui->PressKey(Key::kDown);
  ui->PressSoftKey(L"Next");
  ui->PressKey(Key::kDown);
  ui->Press(L"OK");

  Press(kFavourites2);
  std::vector<std::wstring> buttons;
  for (const ControlInfo& control : ui->Controls()) buttons.push_back(control.text);
  // The actions sit in slots 0 and 3; the slots between them make no button.
  EXPECT_THAT(buttons, ElementsAre(L"Track", L"Main menu", L"Back"));
  ui->Press(L"Main menu");
  ui->WaitForTitle(L"Main menu");
  EXPECT_EQ(ui->Depth(), 1);
}

}  // namespace
}  // namespace wexa
