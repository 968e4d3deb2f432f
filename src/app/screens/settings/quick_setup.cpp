/*
 * Shows a menu of quick switches whose labels give the present state. The buttons in
 * kClosingButtons carry their own function and return to the map, while OnCommand handles the
 * others, some of which leave the menu open for another press. Stepping through the maps changes
 * only the label, and OK applies the choice.
 */
#include "app/screens/settings/quick_setup.h"

#include "app/screens/framework/menu_screen.h"
#include "app/screens/settings/map_choice.h"
#include "app/screens/settings/switches.h"
#include "core/globals/map_task_request.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "resources/dialogs/quick_setup.h"
#include "tiles/net_map_manager.h"

namespace wexa {
namespace {

using namespace quick_setup;

void ToggleNight() {
  MapView& view = *MainMapView;
  view.DisplayFlags.Toggle(DisplayNight);
  // Style 0 is the one without night colours, so the map needs recolouring only for the other
  // styles.
  if (view.GetDisplayField(DisplayNightMapStyle) != 0) UpdateMapTaskRequest(MapTaskRecolour);
  StateFlags.Set(ConfigModified);
}

// The main window applies it once the screens have closed.
void ToggleFullScreen() {
  MainMapView->DisplayFlags.Toggle(DisplayFullScreen);
  StateFlags.Set(ConfigModified);
}

constexpr MenuButton kClosingButtons[] = {
    {kRecording, ToggleRecording, AfterAction::kReturnToMap},
    {kNight, ToggleNight, AfterAction::kReturnToMap},
    {kTurningView, ToggleTurningView, AfterAction::kReturnToMap},
    {kFullScreen, ToggleFullScreen, AfterAction::kReturnToMap},
};

std::wstring_view ZoomCaption(const MapView& view) {
  // ModeSpeedZoom counts only while the view follows the GPS; otherwise the caption is Auto,
  // whatever that flag says.
  if (!view.ModeFlags.Has(ModeFollowGps)) return L"Zoom: Auto";
  return view.ModeFlags.Has(ModeSpeedZoom) ? L"Zoom: Proportional" : L"Zoom: Manual";
}

class QuickSetupDialogProc final : public MenuScreen {
 public:
  QuickSetupDialogProc() : MenuScreen(kClosingButtons) {}

 private:
  void UpdateControls() override { UpdateQuickSetupLabels(); }

  void UpdateQuickSetupLabels() {
    const auto& display = view_.DisplayFlags;
    Item(kRecording)
        .SetText(view_.ModeFlags.Has(ModeRecording) ? L"Track: Activated" : L"Track: Deactivated");
    Item(kGps).SetText(GpsSwitchCaption());
    Item(kNight).SetText(display.Has(DisplayNight) ? L"Mode: Night" : L"Mode: Day");
    Item(kTurningView)
        .SetText(display.Has(DisplayTurningView) ? L"View: turning" : L"View: North up");
    Item(kZoom).SetText(ZoomCaption(view_));
    Item(kFullScreen)
        .SetText(display.Has(DisplayFullScreen) ? L"Display: Full screen" : L"Display: Normal");
    Item(kInfoBar).SetText(view_.ViewState.Has(ViewPanelHidden) ? L"Info bar: Hidden"
                                                                : L"Info bar: Displayed");
    Item(kMapChoice).SetText(map_choice_.Caption());
    // Noted together with the caption, so that StepMapChoice acts on what the button says. If the
    // connection fails later, a press still steps until the labels are renewed.
    shows_reconnect_ = map_choice_.OffersReconnection();
  }

  void OnCommand(int id) override {
    switch (id) {
      case kGps:
        // This case returns before the common ending below, so ToggleGps is handed a callback that
        // renews the labels.
        if (ToggleGps([this] { UpdateQuickSetupLabels(); })) EndOnMap(id);
        return;
      case kTrackColour:
        // Unless a colour was chosen the menu stays open, with neither flag below set.
        if (ChooseTrackColour()) EndOnMap(id);
        return;
      case kZoom: CycleZoomMode(); break;
      case kInfoBar: view_.ViewState.Toggle(ViewPanelHidden); break;
      case kMapChoice: StepMapChoice(); break;
      // The closing buttons are not listed here and go to the base class, which was given their
      // table.
      default: return MenuScreen::OnCommand(id);
    }
    // These stay for another press, but the menu behind closes with this one.
    StateFlags.Set(ReturnToMap);
    StateFlags.Set(ConfigModified);
  }

  void StepMapChoice() {
    if (!shows_reconnect_) return map_choice_.Step();
    // Ends the screen without going through OnOk, so a source reached by earlier steps is not
    // applied.
    MainNetMapManager->Restart();
    End(kMapChoice);
  }

  void OnOk() override {
    // Does nothing if the choice is back where it started, so OK alone leaves the maps untouched.
    map_choice_.Apply();
    End(kOk);
  }

  MapView& view_ = *MainMapView;
  // Built along with the screen, so its start choice is what was displayed when the menu opened.
  QuickSetupMapChoice map_choice_;
  // The connection may fail at any moment; the button does what it says.
  bool shows_reconnect_ = false;
};

}  // namespace

void RunQuickSetup() { RunDialog(kPortrait, QuickSetupDialogProc{}); }

}  // namespace wexa
