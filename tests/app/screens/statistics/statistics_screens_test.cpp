/*
 * Plays a user through the statistics, graphs and dashboard dialogs and checks what stays on the
 * screen and in the settings. Each test opens a dialog with Open, works it through Ui() by button
 * text, key or tap, then compares the globals the dialogs edit, GraphSelection and DashboardCells.
 * ConfigModified in StateFlags shows whether a dialog counted its visit as a change.
 */
#include "app/screens/screen_fixture.h"
#include "app/screens/statistics/dashboard.h"
#include "app/screens/statistics/dashboard_cell.h"
#include "app/screens/statistics/graphs_screen.h"
#include "app/screens/statistics/statistics_screen.h"
#include "app/settings/dashboard_cells.h"
#include "app/settings/graph_selection.h"
#include "core/globals/state_flags.h"
#include "resources/dialogs/graph_parameters.h"
#include "resources/dialogs/statistics.h"

namespace wexa {
namespace {

using statistics::kTree;
using StatisticsScreens = ScreenTest;

TEST_F(StatisticsScreens, WithoutATrackThereIsNothingToShow) {
  Open(RunStatisticsDialog);
  EXPECT_EQ(Ui().TreeLines(kTree).size(), kStatisticsItemCount);
  EXPECT_FALSE(Ui().IsEnabled(L"Display"));
  Ui().PickTreeEntry(kTree, {L"Altitude ", L"Maxi: "});
  Ui().Press(L"Display");
  EXPECT_EQ(Ui().BoxText(), L"No selection!");
  Ui().Press(L"OK");
  Ui().Press(L"Back");

  Open(RunGraphsDialog);
  for (const wchar_t* button : {L"Show", L"Zoom +", L"Zoom -"})
    EXPECT_FALSE(Ui().IsEnabled(button));
}

TEST_F(StatisticsScreens, AClosedBranchStaysClosed) {
  Open(RunStatisticsDialog);
  Ui().ToggleTreeEntry(kTree, {L"Time "});
  Ui().Press(L"Back");
  Open(RunStatisticsDialog);
  // Closing the branch hides the three lines below it, while its own line still counts. The second
  // dialog starts out that way, so the state outlives the first.
  EXPECT_EQ(Ui().TreeLines(kTree).size(), kStatisticsItemCount - 3);
  EXPECT_EQ(Ui().TreeSelection(kTree), L"First point ");
}

TEST_F(StatisticsScreens, AGraphWithoutASelectionKeepsItsKind) {
  using enum GraphSeries;
  GraphSelection.Kinds[1] = GraphSeries{99};
  Open(RunGraphsDialog);
  // Cancel comes first on purpose: the check at the top of the second pass proves that it left
  // ConfigModified clear. Back then keeps the same choices.
  for (const wchar_t* button : {L"Cancel", L"Back"}) {
    EXPECT_FALSE(StateFlags.Has(ConfigModified));
    Ui().Press(L"Conf");
    Ui().Choose(graph_parameters::kVioletList, L"Climb speed");
    Ui().Press(L"Of time");
    Ui().Press(button);
  }
  EXPECT_THAT(GraphSelection.Kinds,
              testing::ElementsAre(kAltitude, GraphSeries{99}, kNone, kClimbRate));
  EXPECT_TRUE(GraphSelection.Mode.Has(GraphsOverTime));
  EXPECT_TRUE(StateFlags.Has(ConfigModified));
}

TEST_F(StatisticsScreens, ACellThatNamesNoItemOpensTheChooserAtTheTop) {
  for (const int item : {kEmptyCell, -5, 82}) {
    DashboardCells[0][0] = item;
    Open([] { RunDashboardDialog(Dashboard::kFirst); });
    Ui().Tap({20, 20});
    EXPECT_EQ(Ui().TreeSelection(kTree), L"First point ");
    EXPECT_FALSE(Ui().IsEnabled(L"Ok"));
    Ui().Press(L"Cancel");
    Ui().Press(L"Back");
    // Leaving by Cancel keeps even a number that names no item, rather than tidying it to
    // kEmptyCell.
    EXPECT_EQ(DashboardCells[0][0], item);
  }
  EXPECT_FALSE(StateFlags.Has(ConfigModified));
}

TEST_F(StatisticsScreens, ACellIsChosenByKeysOnASmartphone) {
  UseDevice(kSmartphoneDevice);
  Open([] { RunDashboardDialog(Dashboard::kNavigation); });
  for (int press = 0; press < 7; ++press) Ui().PressSoftKey(L"Next");
  Ui().PressKey(Key::kEnter);
  Ui().PressSoftKey(L"Next");
  Ui().PressKey(Key::kEnter);
  EXPECT_EQ(DashboardCells[2][4], kStatAverageSpeed);
  // One Escape is enough to reach depth 0, so the chooser had already closed on the second Enter.
  Ui().PressKey(Key::kEscape);
  EXPECT_EQ(Ui().Depth(), 0);
}

TEST(DashboardLabel, CutsAncestorsOnceTheTextIsLong) {
  const StatisticsTable table;
  EXPECT_EQ(DashboardLabel(table, kStatDistance), L"Distance: ");
  EXPECT_EQ(DashboardLabel(table, kStatMaximumSpeedTime), L"Speed Maxi: at: ");
  // This label is long enough for an ancestor to be cut, here to "Nav.".
  EXPECT_EQ(DashboardLabel(table, kStatTargetDistance), L"Nav. Current point Distance: ");
}

}  // namespace
}  // namespace wexa
