/*
 * Shows a page of statistics as large figures, on the navigation page together with a sky view.
 * OnSize computes the layout, and the item numbers come from one row of the global DashboardCells,
 * which is edited in place. A soft timer repaints the whole page every second, while a faster
 * refresh draws the sky alone. A tap on a cell, or the step keys and a press on kCells, lets the
 * user choose another item for it.
 */
#include "app/screens/statistics/dashboard.h"

#include <algorithm>

#include "app/screens/framework/dialog_screen.h"
#include "app/screens/satellites/sky_input.h"
#include "app/screens/statistics/dashboard_cell.h"
#include "app/screens/statistics/statistics_screen.h"
#include "app/services.h"
#include "app/settings/dashboard_cells.h"
#include "app/soft_timers.h"
#include "core/globals/state_flags.h"
#include "mapview/paint/palette.h"
#include "resources/dialogs/dashboard.h"

namespace wexa {
namespace {

using namespace dashboard;

constexpr int kCellsRefreshMs = 1000;
constexpr int kSkyRefreshMs = 50;

// To the target, to the point after it unless that is the last, and to the last.
std::array<int, 3> RouteBearings(const RouteState& navigation) {
  if (!navigation.IsNavigating()) return {NoValue, NoValue, NoValue};
  // In a route of four points with target 1, next is 2 and last is 3, so all three bearings are
  // given. With target 2, next equals last and the middle one becomes NoValue, as the last entry
  // already shows that point.
  const int next = navigation.RouteTargetIndex + 1;
  const int last = navigation.Route.Count() - 1;
  return {navigation.RouteTarget->Bearing, next < last ? navigation.Route[next]->Bearing : NoValue,
          navigation.Route[last]->Bearing};
}

// Holds the track lock from reading both ends until the statistics are computed, so that the two
// points still belong to the track when they are used.
void ComputeStatisticsOfWholeTrack(MapView& view) {
  const auto lock = view.LockTracks();
  view.ComputeStatistics({view.LiveTrack().First(), view.LiveTrack().Last()});
}

class DashboardDialogProc final : public DialogScreen {
 public:
  explicit DashboardDialogProc(Dashboard shown)
      : DialogScreen(kPreviousNextKeys),
        has_sky_(shown == Dashboard::kNavigation),
        items_(DashboardCells[static_cast<int>(shown)]) {}

 private:
  void OnInit() override {
    StateFlags.Set(ReturnToMap);
    SetSoftTimer(*this, RedrawTimer, kCellsRefreshMs);
    // The pages without a sky do without the fast refresh and live on the soft timer.
    if (!has_sky_) return;
    DashboardSkyView.ViewHeading = CurrentSkyInput().heading;
    StartRefresh(kSkyRefreshMs);
  }

  void OnSize() override {
    layout_ = (has_sky_ ? LayoutNavigation : LayoutFigures)(ClientRect().Size());
    Item(kOk).Move(layout_.Back);
  }

  // The timer is set anew at each of its events, which keeps the page going. Other events are left
  // to the caller by the false.
  bool OnEvent(const DialogEvent& event) override {
    if (event.kind != DialogEvent::kTimer || event.id != RedrawTimer) return false;
    Invalidate();
    SetSoftTimer(*this, RedrawTimer, kCellsRefreshMs);
    return true;
  }

  // Paints straight into the window, without Invalidate, so the statistics and cells are not
  // worked out again 20 times a second.
  void OnRefresh() override {
    WindowCanvas canvas(*this);
    PaintSky(canvas);
  }

  void OnPaint(Canvas& canvas) override { PaintDashboard(canvas); }

  // The statistics are computed before the cells read their values from the table. The focus frame
  // comes last, so that no cell paints over it.
  void PaintDashboard(Canvas& canvas) {
    const bool night = view_.DisplayFlags.Has(DisplayNight);
    canvas.Clear(BackgroundColourFor(night));
    if (has_sky_) PaintSky(canvas);
    ComputeStatisticsOfWholeTrack(view_);
    for (int cell = 0; cell < CellCount(); ++cell) {
      DrawDashboardCell(canvas, layout_.Cells[cell], view_.Statistics, items_[cell],
                        TextColourFor(night));
    }
    if (Item(kCells).HasFocus()) PaintFocusFrame(canvas);
  }

  void OnTap(PixelPoint point) override {
    for (int cell = 0; cell < CellCount(); ++cell) {
      if (layout_.Cells[cell].Area.Touches(point)) return ChooseItem(cell);
    }
  }

  void OnCommand(int id) override {
    if (id == kCells) ChooseItem(DashboardFocus);
  }

  // The first press merely moves the focus to the cells. Later ones move the frame and stop at the
  // ends: with eight cells it stays within 0 to 7.
  void OnStep(int step) override {
    if (!Item(kCells).HasFocus()) return Item(kCells).Focus();
    DashboardFocus = std::clamp(DashboardFocus + step, 0, CellCount() - 1);
    Invalidate();
  }

  int CellCount() const { return static_cast<int>(layout_.Cells.size()); }

  void PaintSky(Canvas& canvas) const {
    SkyViewInput input = CurrentSkyInput();
    input.bearings = RouteBearings(view_.Navigation);
    DashboardSkyView.Draw(canvas, layout_.Sky, ReceiverParser.Snapshot(), input);
  }

  void PaintFocusFrame(Canvas& canvas) const {
    const PixelRect& area = layout_.Cells[DashboardFocus].Area;
    canvas.SetPen(SolidPen(kRed));
    // Without a brush the rectangle leaves the figures inside it visible.
    canvas.SetBrush(kNoBrush);
    canvas.Rectangle({area.left + 1, area.top, area.right - 1, area.bottom - 1});
  }

  // A cancelled chooser leaves the cell as it is. The write goes through the reference into
  // DashboardCells, so it holds for the next time this page opens.
  void ChooseItem(int cell) {
    const std::optional<int> item = ChooseStatisticsItem(items_[cell]);
    if (!item) return;
    items_[cell] = *item;
    StateFlags.Set(ConfigModified);
    Invalidate();
  }

  MapView& view_ = *MainMapView;
  const bool has_sky_;
  DashboardTable::value_type& items_;
  DashboardLayout layout_;
  int DashboardFocus = 0;
};

}  // namespace

void RunDashboardDialog(Dashboard dashboard) {
  RunDialog(kPortrait, DashboardDialogProc{dashboard});
}

}  // namespace wexa
