/*
 * Checks how quantities, coordinates and times become text and back, and how positions convert to
 * UTM. Formatting tests collect pairs of actual and expected text and hand them to one helper,
 * while parsing tests walk tables of typed input. UTM results are compared with those of the
 * external tool GeoConvert, which must be installed. Tests that depend on the current time create
 * a FakeClock first and set or read time through it.
 */
#include "core/units/units.h"

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "core/geo/utm.h"
#include "core/no_value.h"
#include "core/text/format.h"
#include "core/text/numbers.h"
#include "core/time/calendar_time.h"
#include "core/time/nmea_clock.h"
#include "core/units/coordinate_text.h"
#include "support/child_process.h"
#include "support/fake_clock.h"

namespace wexa {
namespace {

using enum CoordinateAxis;
using enum CoordinateFormat;
using enum Units;

// Every actual text is computed while the list is built, before the first comparison. A mismatch
// does not stop the loop, so one run reports all wrong entries. The reported line is the one in
// this helper, so the texts identify the entry.
void ExpectTexts(std::initializer_list<std::pair<std::wstring, std::wstring>> cases) {
  for (const auto& [actual, expected] : cases) EXPECT_EQ(actual, expected);
}

TEST(UnitText, ChoosesUnitAndDecimalsBySize) {
  // The number of decimals follows the rounded value: 9.96 would round to 10.0, so it is shown as
  // 10, while 9.94 keeps its decimal. A requested unit size is a preference that the value can
  // override: 1 km asked for in small units is still 1.00km. Small nautical distances are in
  // metres, not feet, and an absent value gives empty text.
  ExpectTexts({
      {FormatSpeed(9.94f, kMetric), L"9.9km/h"},
      {FormatSpeed(9.96f, kMetric), L"10km/h"},
      {FormatSpeed(100, kImperial, true), L"62.1mi/h"},
      {FormatSpeed(100, kNautical), L"54nd"},
      {FormatSpeed(NoValue, kMetric), L""},
      {FormatAltitude(1000, kNautical), L"3281ft"},
      {FormatClimbRate(-2, kImperial), L"-6.6ft/mn"},
      {FormatPercent(50), L"50%"},
      {FormatDistance(0.9994f, kMetric), L"999m"},
      {FormatDistance(1, kMetric, DistanceUnit::kSmall), L"1.00km"},
      {FormatDistance(123.4f, kMetric), L"123km"},
      {FormatDistance(0.05f, kImperial), L"164ft"},
      {FormatDistance(0.05f, kImperial, DistanceUnit::kLarge), L"0.031mi"},
      {FormatDistance(20, kNautical), L"10.8mn"},
      {FormatDistance(2, kNautical, DistanceUnit::kSmall), L"2000m"},
      {FormatDistance(NoValue, kImperial), L""},
      {FormatByteSize(1000), L"1000 b"},
      {FormatByteSize(1536), L"1.50 Kb"},
      {FormatByteSize(150000), L"146 Kb"},
      {FormatByteSize(std::int64_t{12345} << 20), L"12345 Mb"},
  });
}

TEST(UnitText, DurationsAndClockTimes) {
  FakeClock clock;
  // The j-1 expected below holds because the fake clock starts on the following day; another
  // starting date would change the offsets.
  const DayStamp yesterday = SystemTimeToDays({2010, 6, 14, 14, 5, 9});
  // Spans are in days, so 0.0625 is 1.5 hours. Rounding carries upwards: 59.6 seconds become
  // 1mn00s, not 60 seconds. Hours are not folded into days, so 2.5 days read 60h. As a time of
  // day, 0 counts as absent and gives empty text.
  ExpectTexts({
      {FormatTimeSpan(0.0625), L"1h30m00s"},
      {FormatTimeSpan(-0.0625, ClockMode::kDuration, true), L"-1h30"},
      {FormatTimeSpan(20 / kSecondsPerDay, ClockMode::kDuration, true), L"<1mn"},
      {FormatTimeSpan(59.6 / kSecondsPerDay), L"1mn00s"},
      {FormatTimeSpan(2.5), L"60h00m00s"},
      {FormatTimeSpan(yesterday, ClockMode::kTimeAndDayOffset), L"14h05m09s j-1"},
      {FormatTimeSpan(yesterday + 3, ClockMode::kTimeAndDayOffset, true), L"14h05 j+2"},
      {FormatTimeSpan(yesterday, ClockMode::kTimeOfDay), L"14h05m09s"},
      {FormatTimeSpan(0, ClockMode::kTimeOfDay), L""},
  });
}

TEST(CoordinateText, RoundsWithCarryInEveryFormat) {
  EXPECT_EQ(FormatNmeaLatLon(48.5, kLatitude) + FormatNmeaLatLon(-2.25, kLongitude),
            "4830.0000,N,00215.0000,W,");
  // The rounded last part must carry. 10.99999999 degrees is 10 degrees and 59.9999994 minutes,
  // which would print as 60.0000 without the carry to 11°00.0000. In seconds the carry passes
  // through the minutes into the degrees. An absent half leaves its side of the comma empty, and a
  // negative zone means the southern hemisphere.
  ExpectTexts({
      {FormatDegMin(10.99999999, kLatitude), L"11°00.0000N"},
      {FormatDegMinSec(-10.9999999, kLongitude), L"11°00'00.00W"},
      {FormatPosition(-48.858, 2.2945, kDegreesMinutesSeconds), L"48°51'28.80S,2°17'40.20E"},
      {FormatPosition(kAbsentCoordinate, 2.25, kDegrees), L",2.250000E"},
      {FormatPosition(48.858, 2.2945, kUtm), L"448252 5411910 31N"},
      {FormatCoordinate(-31, kUtmZone, kUtm), L"31S"},
  });
}

// ParseCoordinate rewrites the text it is given, as the last check shows, so the table is not
// const and is walked by reference. A sign and a letter are alternative ways to give the side, and
// o means west just as W does. Minutes may be missing after the degree sign. In UTM the latitude
// field holds a plain northing.
TEST(CoordinateText, ParsesWhatIsTyped) {
  struct Case {
    std::wstring text;
    CoordinateAxis axis;
    CoordinateFormat format;
    double value;
  } cases[] = {
      {L"45.5n", kLatitude, kDegrees, 45.5},
      {L"-45.5", kLatitude, kDegrees, -45.5},
      {L"180o", kLongitude, kDegrees, -180},
      {L"45.12345678901234567890S", kLatitude, kDegrees, -45.123456789012346},
      {L"45°30N", kLatitude, kDegreesMinutes, 45.5},
      {L"45 30.6", kLatitude, kDegreesMinutes, 45.51},
      {L"45°S", kLatitude, kDegreesMinutes, -45},
      {L"2°17'40.20W", kLongitude, kDegreesMinutesSeconds, -2.2945},
      {L"31s", kUtmZone, kUtm, -31},
      {L"5411910", kLatitude, kUtm, 5411910},
  };
  for (auto& [text, axis, format, value] : cases) {
    // A refused text is compared as NoValue, so the loop goes on to the next case instead of
    // throwing.
    EXPECT_NEAR(ParseCoordinate(text, axis, format).value.value_or(NoValue), value, 1e-12);
  }
  EXPECT_EQ(cases[0].text, L"45.5N");
}

TEST(CoordinateText, PointsAtTheFaultyCharacters) {
  struct Case {
    std::wstring text;
    CoordinateFormat format;
    // First faulty character and the one after the last. In 45.5E only the letter at 4 is wrong
    // for a latitude, giving {4, 5}, while 95S is out of range as a whole and gives {0, 3}. With
    // -45N the sign already tells the side, so the letter is the fault, together with the space
    // after it.
    std::pair<std::size_t, std::size_t> span;
  } cases[] = {
      {L"N", kDegrees, {0, 1}},
      {L"45.5E", kDegrees, {4, 5}},
      {L"95S", kDegrees, {0, 3}},
      {L"-45N ", kDegrees, {3, 5}},
      {L"45NNN", kDegrees, {3, 5}},
      {L"99999999999.5", kDegrees, {0, 11}},
      {L"45°30'60", kDegreesMinutesSeconds, {6, 8}},
      {L"45°30'10.N", kDegreesMinutesSeconds, {9, 10}},
      {L"4481.5", kUtm, {4, 5}},
  };
  for (auto& [text, format, span] : cases) {
    const ParsedCoordinate parsed = ParseCoordinate(text, kLatitude, format);
    EXPECT_FALSE(parsed.value);
    EXPECT_EQ(std::pair(parsed.fault_begin, parsed.fault_end), span);
  }
}

TEST(Utm, AgreesWithGeoConvertInBothHemispheres) {
  std::vector<LatLon> grid = {{48.858, 2.2945}, {-0.000001, 3}, {0, -180}};
  // The grid stays within the latitudes that UTM covers, 80 south to 84 north.
  for (double latitude = -79.5; latitude < 84; latitude += 7.7) {
    for (double longitude = -179.99; longitude < 180; longitude += 11.3) {
      // Around Norway and Svalbard the standard zones are not the regular six degrees wide, so
      // this area is left out of the comparison.
      const bool in_special_zone = latitude >= 56 && longitude >= 0 && longitude < 42;
      if (!in_special_zone) grid.push_back({latitude, longitude});
    }
  }
  std::string input;
  // One line for each place, in grid order: the answers carry no key and are matched by position
  // alone.
  for (const LatLon& place : grid) input += Sprintf("%.9f %.9f\n", place.Latitude, place.Longitude);
  std::istringstream answers(ToolOutput({"GeoConvert", "-u", "-p", "4"}, input));

  for (const auto [latitude, longitude] : grid) {
    SCOPED_TRACE(Sprintf("%f %f", latitude, longitude));
    int zone = 0;
    char hemisphere = 0;
    double easting = 0, northing = 0;
    // Stops at the first unreadable answer, because from there on each place would be compared
    // with another one's answer.
    ASSERT_TRUE(answers >> zone >> hemisphere >> easting >> northing);
    const UtmPosition utm = LatLonToUtm(latitude, longitude);
    EXPECT_EQ(utm.Zone, hemisphere == 's' ? -zone : zone);
    EXPECT_LT(std::hypot(utm.Easting - easting, utm.Northing - northing), 0.01);
    // Starts from the tool's easting and northing, so an error in LatLonToUtm cannot cancel out
    // one in UtmToLatLon.
    const LatLon back = UtmToLatLon(easting, northing, utm.Zone);
    // In degrees; 5e-8 of latitude is about half a centimetre.
    EXPECT_LT(std::hypot(back.Latitude - latitude, back.Longitude - longitude), 5e-8);
  }
}

TEST(Utm, TheDateLineAndAbsentValues) {
  // Six-degree zones counted from 180 west would put 180 east in a zone 61, which does not exist.
  EXPECT_EQ(LatLonToUtm(10, 180).Zone, 60);
  EXPECT_EQ(LatLonToUtm(kAbsentCoordinate, 3).Zone, -NoValue);
  // One absent input makes the longitude absent too, even though the easting given is usable.
  EXPECT_TRUE(IsAbsentCoordinate(UtmToLatLon(500000, kAbsentCoordinate, 31).Longitude));
}

TEST(DayStamps, CountLocalWholeSecondsFromTheOrigin) {
  FakeClock clock;
  clock.SetZoneOffsetMinutes(-330);
  clock.SetLocal({2000, 9, 27, 12, 0, 0, 750});
  // The 750 milliseconds are dropped and the stamp is local, so day 0 begins at local midnight, a
  // day and a half earlier.
  EXPECT_EQ(GetLocalTimeDays(), 1.5);
  EXPECT_EQ(GetRunTimeDays(), 1.5);
  EXPECT_EQ(RunZoneOffsetMinutes(), -330);
  EXPECT_EQ(DaysToSystemTime(3652.25), (CalendarTime{2010, 9, 26, 6}));
  // Stamps outside the calendar are held at its ends, and NaN goes to the lowest year instead of
  // reaching an integer conversion.
  EXPECT_EQ(DaysToSystemTime(1e300).year, 9999);
  EXPECT_EQ(DaysToSystemTime(std::nan("")).year, 1601);
}

TEST(DayStamps, EverySecondComesBackAlsoThroughText) {
  // Most seconds are no exact fraction of a day in binary, so the way back has to round to the
  // nearest second. Six decimals of a day are steps of 0.0864 seconds, fine enough for the text to
  // give the same second.
  for (int second = 0; second < 3600; ++second) {
    const CalendarTime time{2024, 2, 29, 23, second / 60, second % 60};
    const DayStamp stamp = SystemTimeToDays(time);
    ASSERT_EQ(DaysToSystemTime(stamp), time);
    ASSERT_EQ(DaysToSystemTime(ScanDouble(Sprintf("%0.6Lf", stamp)).value()), time);
  }
}

TEST(NmeaClock, SetsTimeAndDateAndIgnoresBadFields) {
  FakeClock clock;
  SetClockFromNmeaTime("123456.7896");
  SetDateFromNmeaDate("311210");
  const CalendarTime expected{2010, 12, 31, 12, 34, 56, 790};
  EXPECT_EQ(UtcTime(), expected);

  // Too short, an impossible hour and a wrong character; then dates too short, too long and on a
  // 31st of April. Each leaves the clock exactly as it was.
  for (const char* field : {"12345", "256000", "1:0000"}) SetClockFromNmeaTime(field);
  for (const char* field : {"01011", "0101100", "310410"}) SetDateFromNmeaDate(field);
  EXPECT_EQ(UtcTime(), expected);
}

}  // namespace
}  // namespace wexa
