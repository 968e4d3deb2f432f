/*
 * Feeds NMEA text to the parser, whole, in pieces or mixed with noise, and checks the fixes, flags
 * and satellite table that come out. Tests write sentence bodies, and SealSentence adds the
 * framing and checksum. A position can be held until the sentences of its second are complete, so
 * a test either feeds the next second or calls ReceiverPaused before it takes the fixes. Time
 * comes from a fake clock. Two tests also use TempDevice, one of them to run the external tool
 * gpsbabel, which must be installed.
 */
#include "gps/nmea_parser.h"

#include <gmock/gmock.h>

#include "core/files/buffered_file.h"
#include "core/text/format.h"
#include "receiver/sentences.h"
#include "support/child_process.h"
#include "support/fake_clock.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The latitude is 48 degrees and 7.038 minutes south, hence the -48.1173 in the tests below.
constexpr const char* kGga = "GPGGA,123519,4807.038,S,01131.000,E,1,08,0.9,100.0,M,47.5,M,,";
constexpr const char* kRmc = "GPRMC,081836.250,A,3751.650,N,14507.360,W,1.0,359.6,130912,,";

// The minutes of latitude north of 45 degrees of the fixes that a log gives, fed a line a chunk or
// all in one, and then followed by a pause.
std::vector<int> FixMinutes(const std::vector<std::string>& bodies, bool in_one_chunk) {
  NmeaParser parser;
  std::vector<int> minutes;
  // Turns each new fix back into its whole minutes, the number that the test case wrote into the
  // sentence. It runs after each line, so a fix handed out too early shows up as an extra entry.
  const auto take = [&] {
    for (const GpsFix& fix : parser.TakeNewFixes()) {
      minutes.push_back(static_cast<int>(std::lround((fix.Latitude - 45) * 60)));
    }
  };
  std::string log;
  for (const std::string& body : bodies) {
    log += SealSentence(body);
    if (!in_one_chunk) parser.Feed(SealSentence(body));
    take();
  }
  if (in_one_chunk) parser.Feed(log);
  take();
  // The last second has no successor to end it; the pause is what releases a fix still being held.
  parser.ReceiverPaused();
  take();
  return minutes;
}

// At 45 degrees and `minutes` north, at 12:00 and `seconds`.
std::string Rmc(std::string_view talker, double seconds, int minutes, char status = 'A') {
  // The seconds are padded to five characters, so 1 gives the time 120001.00 and 0.1 gives
  // 120000.10. Minutes must stay below 60, or the parser refuses the position.
  return Sprintf("%sRMC,1200%05.2f,%c,45%02d.000,N,00600.000,E,1.0,90.0,291226,,,A", talker,
                 seconds, status, minutes);
}
std::string Gga(std::string_view talker, double seconds, int minutes, int quality = 1) {
  return Sprintf("%sGGA,1200%05.2f,45%02d.000,N,00600.000,E,%d,08,0.9,100.0,M,48.0,M,,", talker,
                 seconds, minutes, quality);
}

// Hear ends each sentence with a pause, so its fix is settled when the call returns. Tests about
// holding or splitting must feed the parser themselves.
class NmeaParserTest : public testing::Test {
 protected:
  // A sentence, and then a pause.
  void Hear(const std::string& body) {
    parser.Feed(SealSentence(body));
    parser.ReceiverPaused();
  }
  bool Has(NmeaFlag flag) const { return parser.NmeaFlags.Has(flag); }

  FakeClock clock;
  NmeaParser parser;
  // A reference into the parser, so it changes with each sentence. A test that compares before and
  // after needs a copy. It must stay declared after the parser.
  const GpsFix& fix = parser.CurrentFix;
};

TEST_F(NmeaParserTest, PositionSentencesMakeTheFix) {
  Hear(kGga);
  EXPECT_DOUBLE_EQ(fix.Latitude, -48.1173);
  EXPECT_DOUBLE_EQ(fix.Longitude, 11 + 31 / 60.0);
  // The fix carries the program's own running time, not the 12:35:19 of the sentence.
  EXPECT_EQ(fix.Time, GetRunTimeDays());
  EXPECT_THAT(parser.TakeNewFixes(), ElementsAre(fix));
  // Taking the fixes empties the list, so each one is handed out once.
  EXPECT_THAT(parser.TakeNewFixes(), IsEmpty());

  Hear(kRmc);
  EXPECT_NEAR(fix.Longitude, -145.1226667, 1e-7);
  EXPECT_EQ(fix.Speed, 1.8519548F);
  // The course 359.6 is rounded to a whole degree and not wrapped round to 0.
  EXPECT_EQ(fix.Course, 360);
  EXPECT_EQ(parser.Snapshot().UtcTimeText + ' ' + parser.DateText, "081836.250 130912");
  EXPECT_TRUE(Has(DataChanged));
  Hear(kRmc);
  // Hearing the very same sentence again is no change, so the flag is cleared.
  EXPECT_FALSE(Has(DataChanged));

  // The speed is taken from the field in knots; the 99.9 in the km/h field would show if it were
  // used instead. The course -0.5 rounds away from zero to -1.
  Hear("GPVTG,-0.5,T,12.0,M,2.0,N,99.9,K");
  EXPECT_EQ(std::pair(fix.Course, fix.Speed), std::pair(-1, 2 * 1.8519548F));
  // A course out of range and a speed that is no number leave the last good values standing,
  // though the sentence still counts.
  Hear("GPVTG,99999999999,T,,M,x,N,,K,A");
  EXPECT_EQ(std::pair(fix.Course, fix.Speed), std::pair(-1, 2 * 1.8519548F));

  parser.TakeNewFixes();
  parser.Feed(kPortClosedMarker);
  EXPECT_FALSE(Has(PositionValid) || Has(NewFix));
  // One GGA, two RMC and two VTG. The marker withdraws the position but is not counted as a
  // sentence.
  EXPECT_EQ(parser.SentenceCount, 5);
}

TEST_F(NmeaParserTest, AVoidOrImpossiblePositionIsNoFixAndMovesNothing) {
  // Void status, quality 0, degrees beyond the poles or the date line by as little as 0.0001
  // minute, 75 minutes, text that is no number and a missing longitude. Each has a correct
  // checksum, so only its content can rule it out.
  for (const char* body : {
           "GPRMC,1,V,3751.650,N,14507.360,W,,,,,",
           "GPGGA,1,0000.0000,N,00000.0000,E,0,00,,,M,,M,,",
           "GPRMC,1,A,36000.0000,N,72000.0000,E,,,,,",
           "GPRMC,1,A,9000.0001,N,14507.360,W,,,,,",
           "GPRMC,1,A,3751.650,N,18000.001,W,,,,,",
           "GPRMC,1,A,3775.650,N,14507.360,W,,,,,",
           "GPRMC,1,A,--.-.--,N,14507.360,W,,,,,",
           "GPRMC,1,A,37.51.650,N,14507.360,W,,,,,",
           "GPRMC,1,A,4807.0,N,14507.360,W,,,,,",
           "GPRMC,1,A,3751.650,N,,,,,,,",
       }) {
    SCOPED_TRACE(body);
    // Starts each case with a valid position, so that the flag has something to lose and the fix
    // something to keep.
    Hear(kGga);
    const GpsFix before = parser.TakeNewFixes().at(0);
    // Without this step a fix wrongly stamped anew would carry the same time and go unnoticed.
    clock.Advance(1000);
    Hear(body);
    EXPECT_FALSE(Has(PositionValid) || Has(NewFix));
    EXPECT_EQ(fix, before);
  }
}

TEST_F(NmeaParserTest, NoiseCostsNothingButItself) {
  const std::string good = SealSentence(kGga);
  // The longest body that is still accepted, 93 characters; one more x, as in a case below, and
  // the sentence is dropped.
  const std::string longest = SealSentence("PSX," + std::string(89, 'x'));
  // A dollar sign always starts a new sentence, so a broken one costs nothing but itself. The
  // checksum may have one digit or lower-case letters: "GPTXT,a" gives 02, written as 2, and
  // "GPTXT,l" gives 0f. A wrong or empty checksum, or a line end before the asterisk, drops the
  // sentence. Zero bytes are skipped even inside a sentence, but a byte beyond ASCII spoils it.
  const struct {
    std::string chunk;
    // Sentences with a valid frame and a known form, whether or not they hold a position: a GPTXT
    // counts, while a compass's HCHDG and a sentence without a comma do not.
    int counted;
    bool fixed;
  } cases[] = {
      {"xy" + good, 1, true},
      {good.substr(0, 30) + good, 1, true},
      {std::string(5000, 'x') + '\n' + good, 1, true},
      {longest + good, 2, true},
      {SealSentence("PSX," + std::string(90, 'x')) + good, 1, true},
      {SealSentence("GNOCOMMA") + good, 1, true},
      {"$GPTXT,a*2\n$GPTXT,l*0f\n", 2, false},
      {"$GPTXT,a*03\n$GPTXT,a*\n$GPTXT,a\n*00\n", 0, false},
      {SealSentence("GPTXT,\xE9"), 0, false},
      {std::string(1, '\0') + good, 1, true},
      {good.substr(0, 30) + std::string(2, '\0') + good.substr(30), 1, true},
      {SealSentence("GLRMC" + std::string(kRmc + 5)), 1, true},
      {SealSentence("INRMC" + std::string(kRmc + 5)), 1, true},
      {SealSentence("HCHDG,1"), 0, false},
  };
  for (const auto& [chunk, counted, fixed] : cases) {
    // A new parser each time, since an unfinished sentence would otherwise run into the next case.
    NmeaParser fresh;
    fresh.Feed(chunk);
    EXPECT_EQ(fresh.SentenceCount, counted) << chunk;
    EXPECT_EQ(fresh.NmeaFlags.Has(PositionValid), fixed) << chunk;
  }
}

TEST_F(NmeaParserTest, TakesTheSentencesOfReceiversOfSeveralSystemsAndOfNewerVersions) {
  // Newer receivers append fields, so sentences of several lengths must be read. In an RMC the
  // status after the time decides: a V as the very last field does no harm. In a GGA an empty
  // quality counts as no fix, just as 0 does.
  const struct {
    const char* body;
    double latitude;  // 0: no fix
  } kCases[] = {
      {"GNRMC,171926.00,A,4404.14063,N,12118.85478,W,0.117,,180315,,,A", 44.0690105},
      {"GNGGA,171926.00,4404.14063,N,12118.85478,W,1,12,0.91,1147.2,M,-21.3,M,,", 44.0690105},
      {"GPRMC,120000.00,A,4807.038,S,01131.000,E,1.0,359.6,130912,,,A,V", -48.1173},
      {"GNRMC,120000.00,V,4807.038,S,01131.000,E,1.0,359.6,130912,,,N,V", 0},
      {"GPGGA,120000.00,4807.038,S,01131.000,E,1,08,0.9,100.0,M,47.5,M,", -48.1173},
      {"GPGGA,120000.00,4807.038,S,01131.000,E,1,08,0.9,100.0,M,47.5,M,,,", -48.1173},
      {"GNGGA,120000.00,4807.038,S,01131.000,E,,08,0.9,100.0,M,47.5,M,,", 0},
      {"GPGGA,120000.00,4807.038,S,01131.000,E,,,,,,,,,", 0},
  };
  for (const auto& [body, latitude] : kCases) {
    NmeaParser fresh;
    fresh.Feed(SealSentence(body));
    fresh.ReceiverPaused();
    const std::vector<GpsFix> taken = fresh.TakeNewFixes();
    // Without a fix the value compared is 0, which is how the table marks such cases.
    EXPECT_NEAR(taken.empty() ? 0 : taken.front().Latitude, latitude, 1e-7) << body;
    EXPECT_EQ(fresh.SentenceCount, 1) << body;
  }

  Hear("GNRMC,120000.00,A,4807.038,S,01131.000,E,1.0,359.6,130912,,,A,V");
  EXPECT_EQ(std::tuple(fix.Course, fix.Speed, parser.DateText),
            std::tuple(360, 1.8519548F, "130912"));
  Hear("GNVTG,10.4,T,,M,2.0,N,3.7,K,A");
  EXPECT_EQ(std::pair(fix.Course, fix.Speed), std::pair(10, 2 * 1.8519548F));
  // The altitude comes from the GGA, since neither RMC nor VTG carries one.
  Hear("GNGGA,120000.00,4807.038,S,01131.000,E,2,08,0.9,100.0,M,47.5,M,,");
  EXPECT_EQ(fix.Altitude, 100.0F);
}

// Receivers of several systems may describe the same second as each system and as their joint
// solution, and an instrument may describe it too.
TEST(NmeaFixTest, EachSecondIsTakenOnceFromTheBestTalkerThatDescribesIt) {
  // In the cases with several talkers the tens of the minutes tell who spoke: none for GP, 1 for
  // GN, 2 for GL and 3 for GA. So {11, 12} means that GN was chosen in both seconds, although GP
  // came first. GP in turn goes before GL, even when GL is heard earlier. The choice is made anew
  // for each second: once GN falls silent, the fixes of GP are taken, as in {11, 2, 3}.
  const struct {
    std::vector<std::string> log;
    std::vector<int> fixes;
  } kCases[] = {
      {{Rmc("IN", 1, 1), Gga("IN", 1, 1), Rmc("IN", 2, 2), Gga("IN", 2, 2)}, {1, 2}},
      {{Gga("GL", 1, 1), Rmc("GL", 1, 1), Gga("GL", 2, 2)}, {1, 2}},
      {{Rmc("GA", 1, 1), Rmc("GA", 2, 2)}, {1, 2}},
      {{Gga("BD", 1, 1), Gga("BD", 2, 2)}, {1, 2}},
      {{Rmc("GP", 1, 1), Rmc("GN", 1, 11), Rmc("GL", 1, 21), Rmc("GP", 2, 2), Rmc("GN", 2, 12),
        Rmc("GL", 2, 22)},
       {11, 12}},
      {{Gga("GL", 1, 21), Rmc("GL", 1, 21), Gga("GP", 1, 1), Rmc("GP", 1, 1), Gga("GL", 2, 22),
        Gga("GP", 2, 2), Rmc("GP", 2, 2), Rmc("GL", 2, 22)},
       {1, 2}},
      {{Rmc("GL", 1, 21), Rmc("GA", 1, 31), Rmc("GL", 2, 22), Rmc("GA", 2, 32)}, {21, 22}},
      {{Rmc("GN", 1, 11), Rmc("GP", 1, 1), Rmc("GP", 2, 2), Rmc("GP", 3, 3)}, {11, 2, 3}},
      // A second that GPS alone solved is told as GPS's.
      {{Rmc("GN", 1, 11), Gga("GN", 1, 11), Rmc("GP", 2, 2), Gga("GP", 2, 2), Rmc("GN", 3, 13),
        Gga("GN", 3, 13)},
       {11, 2, 13}},
  };
  for (const auto& [log, fixes] : kCases) {
    // How the bytes are grouped must not matter. Line by line, the parser cannot know yet that a
    // better talker will follow; in one chunk, several seconds have to be told apart within a
    // single call.
    for (const bool in_one_chunk : {false, true}) {
      EXPECT_THAT(FixMinutes(log, in_one_chunk), testing::ElementsAreArray(fixes))
          << testing::PrintToString(log) << (in_one_chunk ? " in one chunk" : "");
    }
  }

  NmeaParser instrument;
  // The sentences of an instrument alone are enough: the VTG sets the course to 10, from 10.4.
  instrument.Feed(SealSentence(Rmc("IN", 1, 1)) + SealSentence("INVTG,10.4,T,,M,2.0,N,3.7,K,A"));
  EXPECT_EQ(instrument.SentenceCount, 2) << "the receiver is heard";
  EXPECT_EQ(instrument.CurrentFix.Course, 10);
}

// A GGA of quality 6 is reckoned, 7 entered by hand, 8 simulated: the RMC then says V.
TEST(NmeaFixTest, APositionThatTheRmcOfItsSecondCallsVoidIsNoFix) {
  // A void RMC cancels the GGA of its second whichever comes first, so a GGA's fix cannot be
  // handed out while its RMC may still follow. A GGA of quality 6 with no RMC beside it does
  // count. The verdict ends with its second: in the last case second 2 is lost, but second 3,
  // again of quality 6, is kept.
  const struct {
    std::vector<std::string> log;
    std::vector<int> fixes;
  } kCases[] = {
      {{Gga("GP", 1, 1, 6), Rmc("GP", 1, 1, 'V')}, {}},
      {{Rmc("GP", 1, 1, 'V'), Gga("GP", 1, 1, 6)}, {}},
      {{Gga("GP", 1, 1, 7), Rmc("GP", 1, 1, 'V')}, {}},
      {{Rmc("GN", 1, 1, 'V'), Gga("GN", 1, 1, 8)}, {}},
      {{Gga("GP", 1, 1, 6)}, {1}},
      {{Gga("GP", 1, 1, 6), Rmc("GP", 1, 1)}, {1}},
      {{Gga("GP", 1, 1), Rmc("GP", 1, 1), Gga("GP", 2, 2, 6), Rmc("GP", 2, 2, 'V'),
        Gga("GP", 3, 3, 6), Gga("GP", 4, 4)},
       {1, 3, 4}},
  };
  for (const auto& [log, fixes] : kCases) {
    for (const bool in_one_chunk : {false, true}) {
      EXPECT_THAT(FixMinutes(log, in_one_chunk), testing::ElementsAreArray(fixes))
          << testing::PrintToString(log) << (in_one_chunk ? " in one chunk" : "");
    }
  }
}

// As a receiver at 10 Hz sends them, in chunks of any size.
TEST(NmeaFixTest, EverySecondOfAChunkIsTakenInOrderWithItsOwnValues) {
  std::string log;
  for (int tenth = 0; tenth < 10; ++tenth) {
    log += SealSentence(Rmc("GN", tenth / 10.0, tenth));
    // A VTG carries no time, so it has to be credited to the epoch in which it stands. Its course
    // is the number of the tenth, which would reveal a value that slipped into a neighbouring fix,
    // and it replaces the 90.0 of the RMC.
    log += SealSentence(Sprintf("GNVTG,%d.0,T,,M,%d.0,N,,K,A", tenth, tenth));
    log += SealSentence(Gga("GN", tenth / 10.0, tenth, 1) + "0");
    log += SealSentence("GNGSA,A,3,01,04,,,,,,,,,,,1.56,0.91,1.27,1");
  }
  // All ten epochs at once, pieces that cut through sentences, and pieces smaller than most single
  // fields with their neighbours.
  for (const std::size_t size : {log.size(), std::size_t{106}, std::size_t{7}}) {
    NmeaParser parser;
    std::vector<GpsFix> fixes;
    for (std::size_t start = 0; start < log.size(); start += size) {
      parser.Feed(log.substr(start, size));
      std::ranges::copy(parser.TakeNewFixes(), std::back_inserter(fixes));
    }
    // Nothing follows the tenth epoch, so only the pause can be relied on to end it.
    parser.ReceiverPaused();
    std::ranges::copy(parser.TakeNewFixes(), std::back_inserter(fixes));
    // Must stop here on a mismatch, as the loop below indexes ten elements.
    ASSERT_EQ(fixes.size(), 10u) << size;
    for (int tenth = 0; tenth < 10; ++tenth) {
      EXPECT_NEAR(fixes[tenth].Latitude, 45 + tenth / 60.0, 1e-9) << size;
      EXPECT_EQ(fixes[tenth].Course, tenth) << size;
      EXPECT_EQ(fixes[tenth].Altitude, 100.0F) << size;
    }
  }
}

TEST_F(NmeaParserTest, ReadsGpsbabelsLogHoweverItIsSplit) {
  // Whole thousandths of a minute, which is what gpsbabel writes.
  const std::vector<std::pair<double, double>> positions = {
      {48.858, 2.2945}, {-33.85675, 151.2153}, {0.00005, -0.00005}, {-89.99995, -179.99995}};
  std::string table = "lat,lon,alt,utc_d,utc_t,fix\n";
  // Gives each position a second of its own; with equal times they would count as one fix.
  int second = 0;
  for (const auto& [latitude, longitude] : positions) {
    table += Sprintf("%f,%f,35,2010/06/15,12:00:%02d,3d\n", latitude, longitude, ++second);
  }
  const TempDevice device;
  device.Write(L"\\track.csv", table);
  const std::string log = ToolOutput({"gpsbabel", "-t", "-i", "unicsv", "-f",
                                      device.HostPath(L"\\track.csv"), "-o", "nmea", "-F", "-"});
  std::string noisy;
  // Puts noise before each sentence, including the start of a GGA that breaks off. The real dollar
  // sign has to end that false start.
  for (const char c : log) noisy += c == '$' ? "\xA0\xA2*,\n$GPGGA,12\xB0$" : std::string(1, c);

  // No piece is long enough to hold two positions, and every byte ends some piece.
  for (std::size_t size = 1; size <= 64; ++size) {
    // The parser is kept from one size to the next, so each run also starts with whatever the last
    // one left behind. No pause is signalled here: the last fix has to come out on the strength of
    // the log alone.
    std::vector<GpsFix> fixes;
    for (std::size_t start = 0; start < noisy.size(); start += size) {
      parser.Feed(noisy.substr(start, size));
      std::ranges::copy(parser.TakeNewFixes(), std::back_inserter(fixes));
    }
    ASSERT_EQ(fixes.size(), positions.size()) << "one of its GGA and RMC, in\n" << log;
    for (std::size_t i = 0; i < fixes.size(); ++i) {
      EXPECT_NEAR(fixes[i].Latitude, positions[i].first, 1e-7);
      EXPECT_NEAR(fixes[i].Longitude, positions[i].second, 1e-7);
    }
  }
}

TEST_F(NmeaParserTest, TheAltitudeFollowsTheGeoidOptions) {
  Hear(kGga);
  // The receiver's own separation, 47.5, is taken over into the parser, and the altitude stays as
  // sent.
  EXPECT_EQ(std::pair(fix.Altitude, parser.GeoidSeparation), std::pair(100.0F, 47.5F));

  Hear("GPGGA,123519,4807.038,S,01131.000,E,1,08,0.9,100.0,M,,M,,");
  // Without a separation in the sentence, the one remembered is subtracted: 100 - 47.5 = 52.5.
  // This also clears the flag that says the receiver supplies it.
  EXPECT_EQ(fix.Altitude, 52.5F);
  EXPECT_FALSE(Has(GeoidFromReceiver));

  parser.GeoidSeparation = 40;
  Hear(kGga);
  // With that flag off, the separation set by hand replaces the receiver's: 100 + 47.5 - 40 =
  // 107.5.
  EXPECT_EQ(fix.Altitude, 107.5F);

  parser.NmeaFlags.Clear(GeoidCorrection);
  Hear(kGga);
  // With the correction switched off the altitude is taken as sent, whatever the separations are.
  EXPECT_EQ(fix.Altitude, 100.0F);
}

TEST_F(NmeaParserTest, MoreThanAMinuteOfSilenceIsAGap) {
  Hear(kGga);
  // The first sentence of all counts as following a gap.
  EXPECT_TRUE(Has(DataGap));
  for (const int seconds : {59, 60, 61, 1}) {
    clock.Advance(seconds * 1000);
    // An empty read is not a sign of life and must not restart the count of silence.
    parser.Feed("");
    Hear(kGga);
    EXPECT_EQ(Has(DataGap), seconds > 60) << seconds;
  }

  // With no port open the receiver is silent too, whatever the marker says meanwhile.
  for (int second = 0; second <= 60; ++second) {
    clock.Advance(1000);
    parser.Feed(kPortClosedMarker);
    EXPECT_FALSE(Has(DataGap));
  }
  Hear(kGga);
  EXPECT_TRUE(Has(DataGap));
}

TEST_F(NmeaParserTest, AChangeOfSummerTimeIsNoSilenceAndFixesKeepTheirPace) {
  Hear(kGga);
  for (const int utc_minus_local : {-60, -120, -60}) {
    // A copy, because the next sentence overwrites the fix that the reference shows.
    const DayStamp before = fix.Time;
    clock.SetZoneOffsetMinutes(utc_minus_local);  // the wall clock jumps an hour
    clock.Advance(1000);
    Hear(kGga);
    EXPECT_FALSE(Has(DataGap)) << utc_minus_local;
    // Fixes are timed by elapsed running time, so one second passes here even though local time
    // has moved by an hour.
    EXPECT_NEAR((fix.Time - before) * kSecondsPerDay, 1, 1e-6) << utc_minus_local;
  }
}

TEST_F(NmeaParserTest, SetsTheClockOnceAndOnlyFromAValidPosition) {
  parser.NmeaFlags.Set(UpdateTime);
  Hear("GPRMC,010203,V,,,,,,,010180,,");
  // A void RMC leaves the clock alone, even though it carries a time and a date.
  EXPECT_EQ(UtcTime(), (CalendarTime{2010, 6, 15, 12}));
  Hear(kRmc);
  // The first valid RMC brings only the date; the time of day is still the 12:00 from before.
  EXPECT_EQ(UtcTime(), (CalendarTime{2012, 9, 13, 12}));
  Hear(kRmc);
  EXPECT_FALSE(Has(DataGap)) << "the clock jumped, the receiver did not pause";
  Hear(kGga);
  // The clock ends at the time of the RMC, 08:18:36.250, and not at the 12:35:19 of the GGA just
  // heard.
  EXPECT_EQ(UtcTime(), (CalendarTime{2012, 9, 13, 8, 18, 36, 250}));
}

TEST_F(NmeaParserTest, ACompleteCycleFillsTheSatelliteTable) {
  // Names satellites 4, 5 and 9 as used; the GSV sentences that follow are read against this list.
  Hear("GPGSA,A,3,04,05,,09,,,,,,,,,2.5,1.3,2.1");
  Hear("GPGSV,2,1,05,04,40,083,38,05,17,308,42,07,,,50,08,22,228,");
  // The first of two sentences is not enough: the table is complete, and the signal computed, only
  // with the last one.
  EXPECT_FALSE(Has(SatellitesComplete));
  EXPECT_EQ(fix.Signal, 0);
  Hear("GPGSV,2,2,05,09,07,344,25,,,,");

  EXPECT_TRUE(Has(SatellitesComplete));
  // The sign of the strength tells whether a satellite is used. Satellite 7 reports 50, which is
  // held at 45 and made negative because the GSA does not name it. Satellite 8 reports no strength
  // and gets 0.
  EXPECT_THAT(std::vector(parser.Satellites.begin(), parser.Satellites.begin() + 6),
              ElementsAre(SatelliteInfo{4, 38, 40, 83}, SatelliteInfo{5, 42, 17, 308},
                          SatelliteInfo{7, -45, 0, 0}, SatelliteInfo{8, 0, 22, 228},
                          SatelliteInfo{9, 25, 7, 344}, SatelliteInfo{}));
  EXPECT_EQ(parser.SatellitesInView, 5);
  EXPECT_NEAR(fix.Signal, 40.4536, 1e-4);
  EXPECT_EQ(parser.Dop, 2.5F);
  Hear("GPGSA,A,3,04,05,,09,,,,,,,,,2.5,1.3,2.1,1");
  EXPECT_EQ(parser.Dop, 1.3F);
}

// Since NMEA 4.10 a GSV ends with the signal that it describes, and a GSA with its system.
TEST(NmeaSatellitesTest, TheTableHoldsTheGpsSatellitesOfNewerAndOlderReceiversAndNoOther) {
  const std::string kFirst = "GPGSV,2,1,05,06,40,000,40,07,40,072,40,08,40,144,40,09,40,216,40";
  const std::string kSecond = "GPGSV,2,2,05,10,40,288,40";
  const std::string kUsed = "GPGSA,A,3,06,07,08,09,10,,,,,,,,1.8,1.0,1.5";
  const std::vector<int> kAll = {6, 7, 8, 9, 10};
  // The last field of the newer forms must not be read as satellite data. Of GSA sentences that
  // name their system, only the one ending in 1 marks satellites: 10 appears under system 4 and
  // stays unused, leaving {6, 7}. A GSV for a second signal repeats satellites 6 and 7 and must
  // neither replace the table nor add to it.
  const struct {
    std::vector<std::string> log;
    std::vector<int> used;
  } kCases[] = {
      {{kUsed, kFirst, kSecond}, kAll},
      {{kUsed + ",1", kFirst + ",1", kSecond + ",1"}, kAll},
      {{kUsed + ",1", kFirst + ",0", kSecond + ",0"}, kAll},
      {{"GNGSA,A,3,06,07,08,09,10,,,,,,,,1.8,1.0,1.5", kFirst, kSecond}, kAll},
      {{"GNGSA,A,3,06,07,,,,,,,,,,,1.8,1.0,1.5,1", "GNGSA,A,3,08,09,10,,,,,,,,,,1.8,1.0,1.5,3",
        "GNGSA,A,3,02,10,,,,,,,,,,,1.8,1.0,1.5,4", kFirst + ",1", kSecond + ",1"},
       {6, 7}},
      // Another signal of the same satellites, as receivers of two frequencies send.
      {{kUsed + ",1", kFirst + ",1", kSecond + ",1", "GPGSV,1,1,02,06,40,000,30,07,40,072,30,8"},
       kAll},
  };
  for (const auto& [log, used] : kCases) {
    NmeaParser parser;
    for (const std::string& body : log) parser.Feed(SealSentence(body));
    std::vector<int> prns;
    std::vector<int> used_prns;
    for (const SatelliteInfo& satellite : parser.Satellites) {
      if (satellite.Prn != 0) prns.push_back(satellite.Prn);
      // A positive strength marks a satellite as used; a row with number 0 is empty.
      if (satellite.Snr > 0) used_prns.push_back(satellite.Prn);
    }
    EXPECT_EQ(prns, kAll) << testing::PrintToString(log);
    EXPECT_EQ(used_prns, used) << testing::PrintToString(log);
    EXPECT_EQ(parser.SatellitesInView, 5);
    EXPECT_TRUE(parser.NmeaFlags.Has(SatellitesComplete));
  }

  NmeaParser parser;
  // The final 1 is the signal, not a satellite with that number.
  parser.Feed(SealSentence("GPGSV,1,1,00,1"));
  EXPECT_EQ(parser.Satellites, SatelliteArray{}) << "a sky without satellites";
}

// Such receivers send one GSA for each system, one after the other.
TEST_F(NmeaParserTest, TheSatellitesUsedAreThoseOfEveryGsaOfTheEpoch) {
  const auto used = [&] {
    std::vector<int> prns;
    for (int i = 0; i < parser.SatelliteCount; ++i) {
      if (parser.Satellites[i].Snr > 0) prns.push_back(parser.Satellites[i].Prn);
    }
    return prns;
  };
  const std::string kSky = "GPGSV,1,1,04,01,53,280,36,03,29,301,24,04,55,223,37,08,38,166,16";
  // The three GSA sentences add up. Satellites 67, 83 and 76 belong to another system and do not
  // appear in the sky below, so they change nothing.
  Hear("GNGSA,A,3,01,04,,,,,,,,,,,1.56,0.91,1.27");
  Hear("GNGSA,A,3,67,83,76,,,,,,,,,,1.56,0.91,1.27");
  Hear("GNGSA,A,3,08,,,,,,,,,,,,1.56,0.91,1.27,1");
  Hear(kSky);
  EXPECT_THAT(used(), ElementsAre(1, 4, 8));
  EXPECT_EQ(parser.Dop, 0.91F);

  // The next epoch begins with its position.
  Hear("GNGGA,120000.00,4807.038,S,01131.000,E,1,08,0.9,100.0,M,47.5,M,,");
  Hear("GNGSA,A,3,03,,,,,,,,,,,,1.56,0.91,1.27");
  Hear("GNGSA,A,3,67,,,,,,,,,,,,1.56,0.91,1.27");
  Hear(kSky);
  // The position sentence has emptied the list, so 1, 4 and 8 are no longer used.
  EXPECT_THAT(used(), ElementsAre(3));
  Hear("GPGSA,A,3,04,,,,,,,,,,,,1.56,0.91,1.27");
  Hear(kSky);
  // No position came in between, yet this GSA replaces the earlier list instead of adding to it: 3
  // is gone.
  EXPECT_THAT(used(), ElementsAre(4));
}

TEST_F(NmeaParserTest, BrokenSentencesEmptyTheTableAndLongCyclesStayInsideIt) {
  // A cycle that starts at its third sentence, a number above the total, missing numbers, a GSA
  // with a letter among its figures, and a receiver's start-up text.
  for (const char* broken : {"GPGSV,3,3,09,01,,,", "GPGSV,1,2,09", "GPGSV,,1,09", "GPGSV,1,1,",
                             "GPGSA,A,3,,,,,,,,,,,,,x,,", "PSRFTXT,Baud rate: 9600"}) {
    // Fills the table first, so that an empty one afterwards is the work of the broken sentence.
    Hear("GPGSV,1,1,01,04,40,083,38");
    Hear(broken);
    EXPECT_FALSE(Has(SatellitesComplete)) << broken;
    EXPECT_EQ(parser.Satellites, SatelliteArray{}) << broken;
  }
  // Seventy sentences with one satellite each, far more than the usual four to a sentence and a
  // few sentences to a cycle.
  for (int prn = 1; prn <= 70; ++prn) Hear(Sprintf("GPGSV,70,%d,70,%d,1,2,3", prn, prn));
  EXPECT_EQ(parser.Satellites.back().Prn, 70);
}

TEST_F(NmeaParserTest, TakesTheRateFromTheStartUpText) {
  Hear("PSRFTXT,Baud rate:9600");
  Hear("PSRFTXT,Version:231");
  // The text with the version also holds a number after a colon, but it must not replace the rate.
  EXPECT_EQ(parser.ReceiverBaud, 9600);
  // Here nothing separates the name from the text, and a comma follows the rate; it has to be read
  // all the same.
  Hear("PSRFTXTBaud rate:57600,");
  EXPECT_EQ(parser.ReceiverBaud, 57600);
}

TEST_F(NmeaParserTest, TheRecordKeepsOnlyTheOptions) {
  const TempDevice device;
  EXPECT_EQ(parser.ReadRecord("NMEA|0|1.0|\n"), LineRead::kNotMine);
  // Flags that describe the moment are dropped: of 895 only 32 + 8 + 4 = 44 is written back. The
  // separation keeps one decimal.
  EXPECT_EQ(parser.ReadRecord("NMEA2|895|-12.34|\n"), LineRead::kTaken);
  BufferedFile file;
  ASSERT_TRUE(file.Open(L"\\config", BufferedFile::kWriteText));
  parser.WriteRecord(file);
  // Closes the file first, so that the whole record is there to be read.
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(device.Read(L"\\config"), "NMEA2|44|-12.3|\n");
}

// Journals already written depend on these bytes, so order, widths and byte order must not change.
// The low byte comes first: the course 360, 0x168, is stored as 0x68, 1, 0, 0. The fields follow
// one another without padding, 40 bytes in all.
TEST(GpsFixTest, TheJournalRecordHasItsFixedLayout) {
  const GpsFix fix{1.0, -2.0, 1.0F, -2.0F, 360, 0.5F, 4.0};
  const std::array<std::uint8_t, kGpsFixRecordSize> record = {
      0, 0, 0, 0,    0,    0, 0xF0, 0x3F, 0, 0, 0, 0,    0, 0, 0, 0xC0, 0, 0, 0x80, 0x3F,
      0, 0, 0, 0xC0, 0x68, 1, 0,    0,    0, 0, 0, 0x3F, 0, 0, 0, 0,    0, 0, 0x10, 0x40};
  EXPECT_THAT(PackGpsFix(fix), testing::ElementsAreArray(record));
  EXPECT_EQ(UnpackGpsFix(record), fix);
}

}  // namespace
}  // namespace wexa
