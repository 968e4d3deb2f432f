/*
 * State, route and track records are written to a file on the test device and read back, to show
 * that the two directions agree. Expected text is compared character by character, so field order
 * and number of decimals are part of what is checked. The readers also have to tell the caller
 * which lines are not theirs, and to replace or refuse bad values.
 */
#include <functional>

#include "core/files/buffered_file.h"
#include "walk.h"

namespace wexa {
namespace {

using testing::ElementsAre;

constexpr std::wstring_view kPath = L"\\Temp\\records";

class ViewRecords : public WalkTest {
 protected:
  // The file is closed before it is read back, as buffered text may not have reached it earlier.
  // Each call writes the same path, so an earlier result has to be used up first.
  std::string Written(const std::function<void(BufferedFile&)>& write,
                      BufferedFile::Mode mode = BufferedFile::kWriteText) {
    BufferedFile file;
    EXPECT_TRUE(file.Open(kPath, mode));
    write(file);
    EXPECT_TRUE(file.Close());
    return device.Read(kPath);
  }

  std::string State() {
    return Written([this](BufferedFile& file) { view.WriteStateRecords(file); });
  }
};

// This is also the expected result when values out of range are read, so a changed default has to
// be changed only here.
constexpr std::string_view kFreshState =
    "DIZEvi|Status4|786438|537250018|3|1|1|1.00|400750176.0000|0.000000000000|0.000000000000|0|31|"
    "0|1.00|30|\n"
    "DIZEvi|NavStatus3|50.00|10|Navigation|300|\n"
    "DIZEvi|DAlert|DstAlert|6|Alarme|200.00|1|5|\n";

TEST_F(ViewRecords, AFreshViewWritesItsDefaults) { EXPECT_EQ(State(), kFreshState); }

TEST_F(ViewRecords, StateIsWrittenAsItWasRead) {
  std::string text;
  for (const char* line : {
           "DIZEvi|Status4|8204|-1073741311|8|0|7|2.50|1000.5000|-0.025000000000|0.250000000000|"
           "259|"
           "-12|44|5.00|60|\n",
           "DIZEvi|Alert|Alert|4|High|5|Son 1|500.00|268435460|\n",
           "DIZEvi|NavStatus3|20.00|3|pop|90|\n",
           "DIZEvi|DAlert|DstAlert|3|pop|150.00|0|9|\n",
       }) {
    // The lines are in the order in which the view writes them, because the joined text is
    // compared as a whole.
    EXPECT_EQ(view.ReadStateRecord(line), LineRead::kTaken);
    text += line;
  }
  EXPECT_EQ(view.ReadStateRecord("DIZEvi|Status9|1|"), LineRead::kNotMine);
  // An update in between must leave the values just read as they are.
  Update();
  EXPECT_EQ(State(), text);
  // The record holds half turns: 0.25 of 180 degrees is 45. A place read from a file does not
  // count as a position set.
  EXPECT_EQ(view.GpsPoint().Latitude, 45);
  EXPECT_FALSE(view.GpsPoint().Flags.Has(PointPositionSet));
}

TEST_F(ViewRecords, ValuesOutOfRangeGiveTheDefaults) {
  // Negative, oversized and nan fields are mixed with valid ones. The record is not refused for
  // them; each bad field falls back by itself, as -5 does to 300 in the next line.
  view.ReadStateRecord(
      "DIZEvi|Status4|786438|-536491806|9|-1|1|-3|nan|nan|0|200|31|0|0|2000000000|");
  view.ReadStateRecord("DIZEvi|NavStatus3|50.00|10|Navigation|-5|");
  EXPECT_EQ(State(), kFreshState);
}

TEST_F(ViewRecords, RoutePointsAreMatchedByNumberAndId) {
  Point& own = AddPoint(L"Own", {});
  view.AddToRoute(&own);
  const std::string line = Written([this](BufferedFile& file) { view.WriteRoute(file); });
  // Number and id both match, so the route gains a second entry for the same point and no copy is
  // made.
  EXPECT_EQ(view.ReadRoutePoint(line, L"It"), RoutePointRead::kExistingPoint);
  EXPECT_EQ(view.ReadRoutePoint("GPSCoord|", L"It"), RoutePointRead::kNoRoutePoint);
  // Here the number is that of the existing point but the id is not, so a new point is made. As 1
  // is taken it gets number 2, and its group is the name passed in.
  EXPECT_EQ(view.ReadRoutePoint("DIZEvi|NavPoint|1|0|4|Pass|45.5|6.25|", L"It"),
            RoutePointRead::kAddedPoint);

  const Point& made = *view.Navigation.Route[2];
  EXPECT_THAT(view.Navigation.Route.Items(), ElementsAre(&own, &own, &made));
  EXPECT_EQ(made.GetDisplayText(kTextWithGroup), L"It/Pass");
  EXPECT_EQ(made.Longitude, 6.25);
  EXPECT_EQ(made.Flags.Value(), 0x83D);
  EXPECT_EQ(made.Number, 2);
}

TEST_F(ViewRecords, TracksComeBackFromTextAndBinaryFiles) {
  for (const double north : {0, 10, 1010, 1020}) Feed({{0, north}});
  const auto write = [this](BufferedFile& file) { view.WriteTrackLayer(file, kLiveLayer); };
  BufferedFile file;

  Written(write);
  ASSERT_TRUE(file.Open(kPath, BufferedFile::kRead));
  for (std::string line; file.ReadShortLine(line);) {
    // The last argument is the style for the points read; the binary reader below gets none and
    // leaves it at 0.
    EXPECT_EQ(view.ReadTrackPoint(line, 1, 5), LineRead::kTaken);
  }
  EXPECT_EQ(view.ReadTrackPoint("DIZEvi|Trace|Trc9|1|", 1), LineRead::kNotMine);

  Written(write, BufferedFile::kWriteBinary);
  ASSERT_TRUE(file.Open(kPath, BufferedFile::kRead));
  while (const auto record = file.ReadRecord()) {
    EXPECT_TRUE(view.ReadBinaryTrackPoint(*record, 2));
    // A record cut to 30 bytes must be refused without adding a point, or the layer would hold
    // more than four.
    EXPECT_FALSE(view.ReadBinaryTrackPoint(record->first(30), 2));
  }

  for (const auto& [number, style] : {std::pair{1, 5}, {2, 0}}) {
    const TrackLayer& layer = view.Tracks.Layers[number];
    EXPECT_EQ(layer.Count(), 4);
    EXPECT_EQ(layer.Last()->Style, style);
    // Lengths of 20 and 1020 metres show that the gap between 10 and 1010 is found again on
    // reading, in both formats.
    EXPECT_NEAR(layer.LengthKm(false), 0.02, 1e-5);
    EXPECT_NEAR(layer.LengthKm(true), 1.02, 1e-5);
  }
}

}  // namespace
}  // namespace wexa
