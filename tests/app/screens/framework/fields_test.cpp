/*
 * Checks the entry fields of dialogs, from the values they step through to what they store at OK.
 * The FieldSteps tests call the stepping and parsing functions directly. The FieldsTest cases open
 * the sample screen over values_, type or choose as a user would, press OK and compare what came
 * back. Since values_ outlives each dialog, opening the sample a second time shows what the first
 * round stored. Units and the coordinate format belong to the map view, so they are set before a
 * field is shown.
 */
#include "app/screens/framework/sample_screen.h"
#include "app/screens/screen_fixture.h"
#include "core/geo/utm.h"
#include "core/no_value.h"
#include "core/text/format.h"
#include "support/sound_log.h"

namespace wexa {
namespace {

using namespace sample;
using testing::Contains;
using testing::ElementsAre;

TEST(FieldSteps, DistancesStepThroughTheirSeries) {
  const FieldUnit metres = DistanceFieldUnit(Units::kMetric, false);
  const struct {
    float shown;
    bool up;
    // Steps widen as the value grows: 12 goes up by 2 and 100 by 25. The series ends at 1 and 1e7,
    // so 1 cannot go lower, -30 jumps up to 1, and 3e38 comes back to 1e7 even when stepped up.
    float stepped;
  } kCases[] = {{7, true, 8},     {12, true, 14}, {48, false, 45},    {1, false, 1},
                {100, true, 125}, {-30, true, 1}, {3e38f, true, 1e7f}};
  for (const auto& [shown, up, stepped] : kCases) {
    EXPECT_EQ(StepDistanceField(shown, metres, up), stepped) << shown;
  }
  // In the larger unit the steps are fractions, here a quarter.
  EXPECT_EQ(StepDistanceField(1.5f, DistanceFieldUnit(Units::kImperial, true), true), 1.75f);
}

TEST(FieldSteps, DurationsAreReadAndSteppedWithTheirUnit) {
  // A number without a unit and an empty text both read as 1 second, and both step to 5s in either
  // direction. Upper and lower case are alike, a plain m means minutes, and an oversized entry is
  // held at kLongestDuration instead of overflowing.
  const struct {
    std::wstring_view text;
    int seconds;
    std::wstring_view down;
    std::wstring_view up;
  } kCases[] = {
      {L"50mn", 3000, L"40mn", L"1h"}, {L"1H", 3600, L"50mn", L"2h"},
      {L"1m", 60, L"50s", L"2mn"},     {L"5s", 5, L"5s", L"6s"},
      {L"12s", 12, L"5s", L"15s"},     {L"30", 1, L"5s", L"5s"},
      {L"", 1, L"5s", L"5s"},          {L"99999999999h", kLongestDuration, L"990h", L"999h"},
  };
  for (const auto& [text, seconds, down, up] : kCases) {
    EXPECT_EQ(ParseDuration(text), seconds) << std::wstring(text);
    EXPECT_EQ(FormatDuration(StepDurationField(text, false)), down);
    EXPECT_EQ(FormatDuration(StepDurationField(text, true)), up);
  }
}

class FieldsTest : public ScreenTest {
 protected:
  void OpenSample() {
    Open([this] { RunSample(values_); });
  }
  // Presses OK and answers the box that follows.
  std::wstring MessageAtOk() {
    Ui().Press(L"OK");
    const std::wstring text = Ui().BoxText();
    // No text means that no box opened. A second OK would then go to the sample itself, so it is
    // pressed only when there is a box to close.
    if (!text.empty()) Ui().Press(L"OK");
    return text;
  }

  Values values_;
};

TEST_F(FieldsTest, DistanceIsEditedInTheUsersUnits) {
  View().DisplayFlags.Set(DisplayImperial);
  OpenSample();
  // 0.2 km times 3280.83 feet is 656.2, shown as 656.
  EXPECT_EQ(Ui().Text(kDistance) + Ui().Text(kDistanceUnit), L"656ft");
  Ui().Press(kDistanceMore);
  EXPECT_EQ(Ui().Text(kDistance), L"800");
  // The list is changed after the distance was stepped, yet OK still reads 800 as feet. The new
  // unit counts from the next opening, where 0.2438 km divided by 1.852 gives 0.132.
  Ui().Choose(kUnitsList, L"Marine");
  Ui().Press(L"OK");
  EXPECT_FLOAT_EQ(values_.distance, 800 / 3280.83f);
  EXPECT_EQ(View().GetUnits(), Units::kNautical);

  OpenSample();
  EXPECT_EQ(Ui().Text(kUnitsList), L"Marine");
  EXPECT_EQ(Ui().Text(kDistance) + Ui().Text(kDistanceUnit), L"0.132mn");
  Ui().Type(kDistance, L"far");
  Ui().Tick(kLimitBox, false);
  EXPECT_FALSE(Ui().IsEnabled(kDistanceLess));
  // Neither the unreadable text nor the disabled field disturbs the stored distance. The cleared
  // box sets ModeNoMinDistance, since its sense is reversed.
  Ui().Press(L"OK");
  EXPECT_FLOAT_EQ(values_.distance, 800 / 3280.83f);
  EXPECT_TRUE(View().ModeFlags.Has(ModeNoMinDistance));
}

TEST_F(FieldsTest, AFieldLeftAsShownKeepsItsValueWhateverThePrecisionShown) {
  using enum CoordinateFormat;
  // These values have more digits than the fields show. The comparisons are exact, so an untouched
  // field has to hand back its stored value and not reread its own text.
  const Values stored{.distance = 0.1234567f, .position = {48.5123456789, -2.2598765432}};
  for (const CoordinateFormat format : {kDegrees, kDegreesMinutes, kUtm}) {
    for (const Units units : {Units::kMetric, Units::kImperial, Units::kNautical}) {
      SCOPED_TRACE(
          Sprintf("format %d, units %d", static_cast<int>(format), static_cast<int>(units)));
      Ui().Call([&] {
        View().SetCoordinateFormat(format);
        // Metric has no flag of its own. It holds when both of these are clear, so both are set or
        // cleared on every round.
        View().DisplayFlags.Set(DisplayImperial, units == Units::kImperial);
        View().DisplayFlags.Set(DisplayNautical, units == Units::kNautical);
      });
      // Restored each time so that a loss in one round cannot hide in the next.
      values_ = stored;
      OpenSample();
      Ui().Press(L"OK");
      EXPECT_EQ(values_.distance, stored.distance);
      EXPECT_EQ(values_.position.Latitude, stored.position.Latitude);
      EXPECT_EQ(values_.position.Longitude, stored.position.Longitude);
    }
  }
}

TEST_F(FieldsTest, TypedPositionIsCheckedAndExplained) {
  View().SetCoordinateFormat(CoordinateFormat::kDegreesMinutes);
  OpenSample();
  // -2.25 degrees is 2 degrees and 0.25 * 60 = 15 minutes west.
  EXPECT_EQ(Ui().Text(kLongitudeField), L"2°15.0000W");
  EXPECT_FALSE(Ui().IsVisible(kZoneField));

  Ui().Type(kLatitudeField, L"");
  EXPECT_EQ(MessageAtOk(), L"Empty field");
  // 75 minutes is beyond 60, so the entry is refused and the dialog stays open.
  Ui().Type(kLatitudeField, L"45°75N");
  EXPECT_EQ(MessageAtOk(), L"[75] not valid in the string 45°75N at format DD°MM.MMMM");
  // Degrees with decimals do not fit the chosen format but can still be understood. The message
  // explains this, then the value is accepted and the dialog closes.
  Ui().Type(kLatitudeField, L"45.5s");
  EXPECT_EQ(MessageAtOk(), L" 45.5S is in DD.DDDDDD format and not DD°MM.MMMM");
  EXPECT_EQ(Ui().Depth(), 0);
  EXPECT_EQ(values_.position.Latitude, -45.5);
}

TEST_F(FieldsTest, UtmPositionRoundTripsAndNonsenseIsRefusedSilently) {
  View().SetCoordinateFormat(CoordinateFormat::kUtm);
  OpenSample();
  EXPECT_EQ(Ui().Text(kLatitudeLabel), L"Y");
  // (-2.25 + 180) / 6 = 29.6, which lies in the 30th zone.
  EXPECT_EQ(Ui().Text(kZoneField), L"30N");
  // A bad zone keeps the dialog open without a word, hence the empty message. The assertion stops
  // the test early, as the steps after it need the open dialog.
  for (const wchar_t* zone : {L"x", L"99999999999"}) {
    Ui().Type(kZoneField, zone);
    EXPECT_EQ(MessageAtOk(), L"");
    ASSERT_EQ(Ui().Depth(), 1);
  }
  // One zone further with the same X and Y moves the point 6 degrees east, from -2.25 to 3.75. The
  // hemisphere may be left out.
  Ui().Type(kZoneField, L"31");
  Ui().Press(L"OK");
  EXPECT_NEAR(values_.position.Latitude, 48.5, 1e-4);
  EXPECT_NEAR(values_.position.Longitude, 3.75, 1e-4);

  // Without a stored position the coordinates stay blank, and the zone is proposed from the map
  // centre.
  values_.position = {kAbsentCoordinate, kAbsentCoordinate};
  Ui().Call([this] { View().SetCentre({0.25, 0.25}); });
  OpenSample();
  EXPECT_EQ(Ui().Text(kLatitudeField), L"");
  EXPECT_EQ(Ui().Text(kZoneField), L"38N");
}

TEST_F(FieldsTest, SoundsAreListedAndPlayed) {
  const SoundLog sounds;
  values_.sound = L"Missing";
  OpenSample();
  EXPECT_EQ(Ui().Text(kSoundList), L"None");
  // The stored sound is not in the list, so "None" is selected and playing it does nothing. That
  // is why the log below holds a single path.
  Ui().Press(L"Play");
  Ui().Choose(kSoundList, L"Alarme");
  Ui().Press(L"Play");
  Ui().Press(L"OK");
  EXPECT_THAT(sounds.Paths(), ElementsAre(View().ProgramFolder + L"\\Alarme.wav"));

  OpenSample();
  EXPECT_EQ(Ui().Text(kSoundList), L"Alarme");
  Ui().Choose(kSoundList, L"None");
  Ui().Press(L"OK");
  EXPECT_EQ(values_.sound, L"");
}

TEST_F(FieldsTest, FolderIsPickedFromTheDeepestPartThatExists) {
  Files().Write(L"\\Card\\Tracks\\walk.wgt", "");
  // Neither "Gone" nor "Deeper" exists, so the tree opens at "Card", found although the case
  // differs.
  values_.folder = L"\\card\\Gone\\Deeper";
  OpenSample();
  Ui().Press(kBrowse);
  EXPECT_EQ(Ui().TreeSelection(1266), L"Card");
  Ui().PickTreeEntry(1266, {L"\\", L"Card", L"Tracks"});
  Ui().Press(L"OK");
  EXPECT_EQ(Ui().Text(kFolder), L"\\Card\\Tracks");
  // The folder was filled in by the picker and not typed, but the screen is told of it like any
  // other change.
  EXPECT_THAT(values_.changes, Contains(kFolder));
}

}  // namespace
}  // namespace wexa
