#include "app/screens/satellites/satellites_screen.h"

#include <utility>

#include "app/main_window/screen_metrics.h"
#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/template_layout.h"
#include "app/screens/satellites/fix_panel.h"
#include "app/screens/satellites/sky_input.h"
#include "app/screens/settings/switches.h"
#include "app/services.h"
#include "core/drawing/offscreen_bitmap.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "resources/dialogs/satellites.h"

namespace wexa {
namespace {

using namespace satellites;

constexpr int kRefreshMs = 30;
constexpr double kDragPixelsPerDegree = 3;
constexpr int kPanelHiddenBit = 0x1;  // of the sky view's ScreenSetting
constexpr int kPanelCharacters = 20;  // as a column
constexpr int kPanelLines = 4;        // as a band

// By the present mode, the one that a press leads to.
constexpr std::wstring_view kNextModeCaptions[] = {L"3D", L"G", L"2D"};

bool IsPositionValid() { return ReceiverParser.Snapshot().NmeaFlags.Has(PositionValid); }

class SatellitesDialogProc final : public DialogScreen {
  void OnInit() override {
    sky_.ViewHeading = CurrentSkyInput().heading;
    StartRefresh(kRefreshMs);
  }

  void OnSize() override { LayoutSatelliteScreen(); }
  void OnPaint(Canvas& canvas) override { PaintSatelliteScreen(canvas); }

  void LayoutSatelliteScreen() {
    Arrangement arrangement{.main = kDrawingArea};
    if (!ShowsPanel() && IsLandscapeScreen()) {
      arrangement.rows = {
          {{kNextMode}}, {{kSwitchPanel}}, {{kWaitForFix}}, {{kSwitchGps}}, {{kOk}}};
      arrangement.rows_at_right = true;
    } else {
      arrangement.rows = {
          {{kOk, 2}, {kSwitchGps, 3}, {kWaitForFix, 3}, {kSwitchPanel}, {kNextMode}}};
    }
    sky_area_ = ArrangeDialogControls(*this, arrangement);
    if (ShowsPanel()) SatellitePanelBitmap.Resize(CutPanelFromSky());
    arranged_anew_ = true;
  }

  PixelRect CutPanelFromSky() {
    PixelRect panel = sky_area_;
    if (UseLandscapeTemplate()) {
      panel.left = sky_area_.right -= kPanelCharacters * FontCellWidth;
    } else {
      panel.top = sky_area_.bottom -= kPanelLines * FontCellHeight;
    }
    return panel;
  }

  void PaintSatelliteScreen(Canvas& canvas) {
    const SkyViewInput input = CurrentSkyInput();
    if (std::exchange(arranged_anew_, false)) canvas.Clear(input.night ? kBlack : kWhite);

    const NmeaState receiver = ReceiverParser.Snapshot();
    sky_.Draw(canvas, sky_area_, receiver, input);
    if (!ShowsPanel()) return;
    DrawFixPanel(SatellitePanelBitmap.GetCanvas(), receiver, sky_.ViewHeading);
    SatellitePanelBitmap.BlitTo(canvas);
  }

  void UpdateControls() override {
    Item(kSwitchGps).SetText(GpsSwitchCaption());
    Item(kNextMode).SetText(kNextModeCaptions[static_cast<int>(sky_.ViewMode)]);
    Item(kSwitchPanel).SetText(ShowsPanel() ? L"i" : L"I");
    EnableWaitButton();
  }

  void EnableWaitButton() {
    Item(kWaitForFix).Enable(!IsPositionValid() && !StateFlags.Has(WaitForFix));
  }

  void OnRefresh() override {
    // Whoever waits asks the view next, which learns of a fix a moment after the parser.
    if (StateFlags.Has(WaitForFix) && IsPositionValid() && MainMapView->Live.Values().HasPosition) {
      return EndOnMap();
    }
    EnableWaitButton();
    Invalidate();
  }

  void OnCommand(int id) override {
    switch (id) {
      case kWaitForFix: return StateFlags.Set(WaitForFix);
      case kSwitchGps: ToggleGps([this] { UpdateControls(); }); return;
      case kNextMode:
        sky_.SetMode(static_cast<int>(sky_.ViewMode) + 1);
        return StateFlags.Set(ConfigModified);
      case kSwitchPanel:
        sky_.ScreenSetting ^= kPanelHiddenBit;
        LayoutSatelliteScreen();
        return StateFlags.Set(ConfigModified);
      default: return;
    }
  }

  void OnTap(PixelPoint point) override { last_pen_point_ = point; }

  bool OnEvent(const DialogEvent& event) override {
    if (event.kind != DialogEvent::kPenMove || !event.pen_down) return false;
    const PixelPoint step = event.point - std::exchange(last_pen_point_, event.point);
    sky_.DomeTurn += step.x / kDragPixelsPerDegree;
    sky_.DomeTilt += step.y / kDragPixelsPerDegree;
    return true;
  }

  bool ShowsPanel() const { return (sky_.ScreenSetting & kPanelHiddenBit) == 0; }

  SatelliteView& sky_ = SatelliteScreenView;
  PixelRect sky_area_;
  OffscreenBitmap SatellitePanelBitmap;
  bool arranged_anew_ = false;  // the old picture would show between the buttons
  PixelPoint last_pen_point_;
};

}  // namespace

void RunSatellitesScreen() {
  StateFlags.Clear(WaitForFix);
  RunDialog(kPortrait, SatellitesDialogProc{});
}

void RunSatellitesScreenUntilFix() {
  StateFlags.Set(WaitForFix);
  RunDialog(kPortrait, SatellitesDialogProc{});
}

}  // namespace wexa
