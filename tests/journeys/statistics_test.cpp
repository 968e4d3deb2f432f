/*
 * Sends a simulated walk of known length, climb and speed through the receiver, then checks that
 * the statistics tree, the graphs and the dashboards show the figures it must give.
 * KnownWalk::Walk supplies the fixes and notes how long they took; the tests built on it call it
 * first, then open a dialog from the menus and compare texts, curve pixels or cells. One test uses
 * the plain Journey instead, to cross a change of the clocks. Where a dialog leads to the map, the
 * centre of the view, in metres north of the start, shows which point was reached.
 */
#include "resources/dialogs/statistics.h"

#include "app/screens/statistics/dashboard_cell.h"
#include "core/text/format.h"
#include "journeys/fixture/journey.h"
#include "mapview/map_view.h"
#include "platform/system/clock.h"
#include "platform/system/utf8.h"
#include "resources/dialogs/graph_parameters.h"
#include "resources/dialogs/graphs.h"

namespace wexa {
namespace {

using statistics::kTree;

class KnownWalk : public Journey {
 protected:
  // North in steps of 50 m. A kilometre at 6 km/h, from 650 up to 750 m, in ten minutes; then one
  // at 12 km/h, down to 690 m, in five. The signal drops from 40 to 30 dB at the summit.
  void Walk() {
    // The first fix is the start of the walk and its 41st point; the loop below adds the other 40.
    StartWithFix();
    MainMapView->Live.SetClimbSpeedPeriod(4);
    const DayStamp start = MainMapView->Live.Values().Time;
    // Times are fractions of a day, so a whole second may come out slightly short. Rounding keeps
    // 29.9999 at 30, where a plain cast would give 29.
    const auto seconds_since_start = [start](DayStamp time) {
      return static_cast<int>(std::lround((time - start) * kSecondsPerDay));
    };
    for (int step = 1; step <= 40; ++step) {
      // Step 20 is the summit and still counts as uphill: 1000 m, 750 m high, due at 600 seconds.
      // Both formulas for altitude and time meet there.
      const bool uphill = step <= 20;
      SimulatedFix fix = FixAt(50 * step);
      fix.altitude = uphill ? 650 + 5 * step : 750 - 3 * (step - 20);
      fix.speed = uphill ? 6 : 12;
      // Goes out before the fix, so that the signal level, the last field of GPGSV, is in place
      // when the point arrives.
      Receiver().SendRaw(
          SealSentence("GPGSA,A,3,05,,,,,,,,,,,,2.0,1.0,1.7") +
          SealSentence(uphill ? "GPGSV,1,1,01,05,45,100,40" : "GPGSV,1,1,01,05,45,100,30"));
      // 50 m take 30 seconds at 6 km/h and 15 at 12 km/h, so step 40 is due at 600 + 300 = 900.
      // The delay handed on is what remains until then, so the lateness of one fix does not add up
      // over forty.
      const int due = uphill ? 30 * step : 600 + 15 * (step - 20);
      SendFix(fix, due - seconds_since_start(GetLocalTimeDays()));
    }
    // The clock runs on while the last fix is on its way.
    duration = Sprintf(L"15mn%02ds", seconds_since_start(MainMapView->Live.Values().Time) - 900);
  }

  // Signed, with north positive. The factor is metres per degree of latitude, so a centre 0.008983
  // degrees north of the start gives 1000.
  double MetresNorthOfCentre() {
    return (MainMapView->Transform.CentreLatitudeDegrees - FixAt().latitude) * 111'319.49;
  }

  // That the curve passes there, in shares of the plot's width and height.
  void ExpectCurve(Colour colour, double across, double height, double tolerance = 0.02) {
    // Between the header with two lines of legend, and one line above the bar and the buttons.
    const Bitmap screen = ui->Screenshot();
    const int top = TitleBarHeight() + 24 + 20;
    const int bottom = screen.Height() - 58 - 14;
    std::vector<double> heights;
    // Gathers the heights of all pixels of exactly this colour in one column. One close to the
    // wanted height is enough; a column without the colour fails.
    for (int y = top; y <= bottom; ++y) {
      if (screen.At({static_cast<int>(across * screen.Width()), y}) != ToPixel(colour)) continue;
      // Rows count downwards, so the bottom row gives 0 and the top row gives 1.
      heights.push_back(static_cast<double>(bottom - y) / (bottom - top));
    }
    EXPECT_THAT(heights, testing::Contains(testing::DoubleNear(height, tolerance))) << across;
  }

  // Draws the cell as it should be, and compares that with the screen.
  void ExpectCell(int index, StatisticsItemId item, std::wstring_view value,
                  DashboardLayout (*layout)(PixelSize) = LayoutFigures) {
    // Takes the size from the window in front, so the dashboard must be open when this is called.
    const PixelSize client = ui->Front().ClientRect().Size();
    const DashboardCell cell = layout(client).Cells[index];
    // The other items stay empty; the cell drawn here depends on `item` alone.
    StatisticsTable table;
    table.Items[item].Value = value;
    Bitmap wanted(client);
    Canvas canvas(wanted);
    canvas.Clear(kWhite);
    DrawDashboardCell(canvas, cell, table, item, kBlack);

    const Bitmap screen = ui->Screenshot();
    int differences = 0;
    // The screenshot includes the title bar and the wanted picture does not, hence the shift in y.
    // The leftmost column of the cell is not compared.
    for (int y = cell.Area.top; y < cell.Area.bottom; ++y) {
      for (int x = cell.Area.left + 1; x < cell.Area.right; ++x) {
        differences += screen.At({x, y + TitleBarHeight()}) != wanted.At({x, y});
      }
    }
    EXPECT_EQ(differences, 0) << "cell " << index;
  }

  // The accumulated time as the dialogs write it. Empty until Walk has run.
  std::wstring duration;
};

TEST_F(KnownWalk, TheStatisticsSumItUpAndLeadToItsSummit) {
  Walk();
  OpenFromMainMenu({L"Tools", L"Statistics"});
  const std::vector<std::wstring> lines = ui->TreeLines(kTree);
  // 2 km in 15 minutes make 8.0 km/h. The distance is 20 steps of √(50² + 5²) m and 20 of √(50² +
  // 3²) m, about 1005 + 1002 = 2007 m. The lines of the tree are indexed by item, so `at` throws
  // if the tree is too short.
  const std::pair<StatisticsItemId, std::wstring> expected[] = {
      {kStatFirstAltitude, L"  Altitude: 650m"},
      {kStatLastAltitude, L"  Altitude: 690m"},
      {kStatAccumulatedTime, L"  Accumulated: " + duration},
      {kStatDistance, L"Distance: 2.01km"},  // along the slopes
      {kStatAltitudeDifference, L"  Total: 40m"},
      {kStatAmplitude, L"  Amplitude: 100m"},
      {kStatCurrentSpeed, L"  Current: 12km/h"},
      {kStatAverageSpeed, L"  Average: 8.0km/h"},
      {kStatMaximumSpeed, L"  Maxi: 12km/h"},
      {kStatLowestAltitude, L"  Mini: 650m"},
      {kStatPointCount, L"  Nb points: 41/7500"},
  };
  for (const auto& [item, line] : expected) EXPECT_EQ(lines.at(item), line);

  ui->PickTreeEntry(kTree, {L"Altitude ", L"Maxi: 750m"});
  ui->Press(L"Display");
  EXPECT_TRUE(IsOnMap());
  EXPECT_NEAR(MetresNorthOfCentre(), 1000, 1);
  // Holding the pen on the map leads back to the tree, where the entry shown must still be
  // selected.
  HoldPen();
  EXPECT_EQ(ui->TreeSelection(kTree), L"Maxi: 750m");
}

// "7mn02s" or "1h07m02s" back to seconds.
int SecondsOf(std::wstring_view duration) {
  int seconds = 0;
  int number = 0;
  for (const wchar_t c : duration) {
    // Digits build up a number until a letter gives it its unit: "7mn02s" is 7 * 60 + 2 = 422.
    if (c >= L'0' && c <= L'9') {
      number = number * 10 + (c - L'0');
      continue;
    }
    if (c == L'h') seconds += number * 3600;
    if (c == L'm') seconds += number * 60;
    if (c == L's') seconds += number;
    // Clearing the number after any other character makes the n of "mn" harmless. It also lets
    // callers pass a whole line of the tree, since the letters of a label then add zero.
    number = 0;
  }
  return seconds;
}

// Local time runs from about 2h58 to 2h05, so a plain difference of the two would be 53 minutes
// below zero.
TEST_F(Journey, SevenMinutesAcrossTheEndOfSummerTimeAreSevenMinutes) {
  // In Paris, where the clocks go back from 3:00 to 2:00 at 1:00 UTC.
  clock.SetZoneOffsetMinutes(-120);
  clock.ChangeZoneAt({2026, 10, 25, 1}, -60);
  clock.SetUtc({2026, 10, 25, 0, 57, 57});
  StartWithFix();
  const std::int64_t first_fix = UtcMilliseconds();
  WalkNorth(7 * 12);
  // Measured in UTC, which the change of zone leaves alone. The dialog is held to this measured
  // time, not to an exact 420 seconds.
  const int seconds = static_cast<int>(std::lround((UtcMilliseconds() - first_fix) / 1000.0));
  ASSERT_NEAR(seconds, 7 * 60, 2);

  OpenFromMainMenu({L"Tools", L"Statistics"});
  const std::vector<std::wstring> lines = ui->TreeLines(kTree);
  EXPECT_THAT(lines.at(kStatFirstTime), testing::StartsWith(L"  at: 2h58m"));
  EXPECT_THAT(lines.at(kStatLastTime), testing::StartsWith(L"  at: 2h05m"));
  for (const StatisticsItemId item : {kStatAccumulatedTime, kStatTotalTime}) {
    EXPECT_NEAR(SecondsOf(lines.at(item)), seconds, 1) << ToUtf8(lines.at(item));
  }
  EXPECT_THAT(lines.at(kStatStationaryTime), testing::EndsWith(L"(0%)"));
  Inspect("statistics-summer-time");
}

TEST_F(KnownWalk, FourGraphsDrawItAndTheirCursorLeadsToTheMap) {
  using namespace graph_parameters;
  constexpr Colour kAltitude{255, 0, 0}, kSpeed{0, 0, 255}, kSignal{0, 255, 0}, kClimb{255, 0, 255};
  // On the climb axis, 24 units high, this allows about 1.9 m per minute either way.
  constexpr double kNearWithLateFixes = 0.08;
  Walk();
  OpenFromMainMenu({L"Tools", L"Graphics", L"Conf"});
  ui->Choose(kBlueList, L"Speed");
  ui->Choose(kGreenList, L"Signal");
  ui->Choose(kVioletList, L"Climb speed");
  ui->Press(L"Back");
  Inspect("graphs");

  // Each axis ends one unit beyond its values.
  ExpectCurve(kAltitude, 0.125, (675.0 - 649) / 102);
  // Three quarters of the distance is 1500 m, step 30, at 750 - 30 = 720 m. The altitude axis runs
  // from 649 to 751, 102 units.
  ExpectCurve(kAltitude, 0.75, (720.0 - 649) / 102);
  ExpectCurve(kSpeed, 0.125, 6.0 / 13);
  ExpectCurve(kSpeed, 0.75, 12.0 / 13);
  ExpectCurve(kSignal, 0.25, 40.0 / 41);
  ExpectCurve(kSignal, 0.875, 30.0 / 41);
  // 5 m in 30 seconds is 10 m per minute up, and 3 m in 15 seconds is 12 down, so the axis runs
  // from -13 to 11.
  ExpectCurve(kClimb, 0.25, (10.0 + 13) / 24, kNearWithLateFixes);
  ExpectCurve(kClimb, 0.75, (-12.0 + 13) / 24, kNearWithLateFixes);

  for (const wchar_t* button : {L"Conf", L"Of time", L"Back"}) ui->Press(button);
  // Across now means time: half of 900 seconds is step 15, at 725 m. By distance the middle would
  // be the summit.
  ExpectCurve(kAltitude, 0.5, (725.0 - 649) / 102);

  // Zooming in and out again ends at the full width, where zooming out is disabled. The cursor is
  // still on the last point.
  for (const wchar_t* button : {L"Zoom +", L"Zoom -"}) ui->Press(button);
  EXPECT_FALSE(ui->IsEnabled(L"Zoom -"));
  ui->Press(L"Show");
  EXPECT_NEAR(MetresNorthOfCentre(), 2000, 1);

  HoldPen();
  // The bar counts points: position 10 is the tenth step, 500 m north, and the right key below
  // moves on by one point, to 550.
  ui->DragScrollBar(graphs::kCursorBar, 10);
  for (const wchar_t* button : {L"Zoom +", L"Show"}) ui->Press(button);
  EXPECT_NEAR(MetresNorthOfCentre(), 500, 1);
  HoldPen();
  EXPECT_TRUE(ui->IsEnabled(L"Zoom -"));
  ui->PressKey(Key::kRight);
  ui->Press(L"Show");
  EXPECT_NEAR(MetresNorthOfCentre(), 550, 1);
}

// The walk and the choice of a cell belong to a first run that quits; the last lines start the
// program again and look at what was kept.
TEST_F(KnownWalk, TheDashboardsShowItAndAChosenCellSurvivesARestart) {
  InEarlierRun([&] {
    Walk();
    OpenFromMainMenu({L"Tools", L"Dashboard 1"});
    ExpectCell(0, kStatCurrentSpeed, L"12km/h");
    ExpectCell(1, kStatAverageSpeed, L"8.0km/h");
    ExpectCell(2, kStatMaximumSpeed, L"12km/h");
    ExpectCell(3, kStatCurrentAltitude, L"690m");
    ExpectCell(4, kStatLowestAltitude, L"650m");
    ExpectCell(5, kStatHighestAltitude, L"750m");
    ExpectCell(6, kStatDistance, L"2.01km");
    ExpectCell(7, kStatAccumulatedTime, duration);
    ui->Press(L"Back");

    OpenFromMainMenu({L"Tools", L"Dashboard 2"});
    ExpectCell(0, kStatCurrentSpeed, L"12km/h");
    ExpectCell(2, kStatDescentSpeed, L"12.0km/h");
    ExpectCell(3, kStatAccumulatedTime, duration);
    ExpectCell(6, kStatDistance, L"2.01km");
    ExpectCell(7, kStatAverageSpeed, L"8.0km/h");
    // The tap lands in cell 0, so the tree opens on the item that cell shows. Picking another
    // entry and pressing Ok gives the cell that item.
    ui->Tap({120, 30});
    EXPECT_EQ(ui->TreeSelection(kTree), L"Current: 12km/h");
    ui->PickTreeEntry(kTree, {L"Uneven ", L"Amplitude: 100m"});
    ui->Press(L"Ok");
    ui->Press(L"Back");

    // Once the view has worked out the way to a cairn 500 m further north.
    AddPoint(L"Cairn", L"Walk", FixAt(2500));
    // The cairn was added last, so it is the back of the list, and index 0 is its place in the
    // route. The walker stands at 2000 m, so a cairn at 2500 m is 500 m away on course 0.
    ui->Call([] {
      MainMapView->AddToRoute(MainMapView->Points.PointsList.Items().back());
      MainMapView->NavigateTo(0);
    });
    clock.Advance(1300);
    ui->WaitForIdle();
    OpenFromMainMenu({L"Navigation", L"Dashboard"});
    ExpectCell(0, kStatCurrentCourse, L"0", LayoutNavigation);
    ExpectCell(1, kStatTargetCourse, L"0", LayoutNavigation);
    ExpectCell(2, kStatTargetDistance, L"500m", LayoutNavigation);
    ExpectCell(4, kStatCurrentSpeed, L"12km/h", LayoutNavigation);
    ui->Press(L"Back");
    Quit();
  });
  Start();
  OpenFromMainMenu({L"Tools", L"Dashboard 2"});
  // Nobody walks in this run, so the amplitude must come from the first one, as must the choice of
  // the item.
  ExpectCell(0, kStatAmplitude, L"100m");
}

}  // namespace
}  // namespace wexa
