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

constexpr const char* kGga = "GPGGA,123519,4807.038,S,01131.000,E,1,08,0.9,100.0,M,47.5,M,,";
constexpr const char* kRmc = "GPRMC,081836.250,A,3751.650,N,14507.360,W,1.0,359.6,130912,,";

class NmeaParserTest : public testing::Test {
 protected:
  void Hear(const std::string& body) { parser.Feed(SealSentence(body)); }
  bool Has(NmeaFlag flag) const { return parser.NmeaFlags.Has(flag); }

  FakeClock clock;
  NmeaParser parser;
  const GpsFix& fix = parser.CurrentFix;
};

TEST_F(NmeaParserTest, PositionSentencesMakeTheFix) {
  Hear(kGga);
  EXPECT_DOUBLE_EQ(fix.Latitude, -48.1173);
  EXPECT_DOUBLE_EQ(fix.Longitude, 11 + 31 / 60.0);
  EXPECT_EQ(fix.Time, GetLocalTimeDays());
  EXPECT_EQ(parser.TakeNewFix(), fix);
  EXPECT_EQ(parser.TakeNewFix(), std::nullopt);

  Hear(kRmc);
  EXPECT_NEAR(fix.Longitude, -145.1226667, 1e-7);
  EXPECT_EQ(fix.Speed, 1.8519548F);
  EXPECT_EQ(fix.Course, 360);
  EXPECT_EQ(parser.Snapshot().UtcTimeText + ' ' + parser.DateText, "081836.250 130912");
  EXPECT_TRUE(Has(DataChanged));
  Hear(kRmc);
  EXPECT_FALSE(Has(DataChanged));

  Hear("GPVTG,-0.5,T,12.0,M,2.0,N,99.9,K");
  EXPECT_EQ(std::pair(fix.Course, fix.Speed), std::pair(-1, 2 * 1.8519548F));
  Hear("GPVTG,99999999999,T,,M,x,N,,K,A");
  EXPECT_EQ(std::pair(fix.Course, fix.Speed), std::pair(-1, 2 * 1.8519548F));

  parser.Feed(kPortClosedMarker);
  EXPECT_FALSE(Has(PositionValid) || Has(NewFix));
  EXPECT_EQ(parser.SentenceCount, 5);
}

TEST_F(NmeaParserTest, AVoidOrImpossiblePositionIsNoFixAndMovesNothing) {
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
    Hear(kGga);
    const GpsFix before = parser.TakeNewFix().value();
    clock.Advance(1000);
    Hear(body);
    EXPECT_FALSE(Has(PositionValid) || Has(NewFix));
    EXPECT_EQ(fix, before);
  }
}

TEST_F(NmeaParserTest, NoiseCostsNothingButItself) {
  const std::string good = SealSentence(kGga);
  const std::string longest = SealSentence("PSX," + std::string(89, 'x'));
  const struct {
    std::string chunk;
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
      {SealSentence("GLRMC" + std::string(kRmc + 5)), 1, false},
      {SealSentence("HCHDG,1"), 0, false},
  };
  for (const auto& [chunk, counted, fixed] : cases) {
    NmeaParser fresh;
    fresh.Feed(chunk);
    EXPECT_EQ(fresh.SentenceCount, counted) << chunk;
    EXPECT_EQ(fresh.NmeaFlags.Has(PositionValid), fixed) << chunk;
  }
}

TEST_F(NmeaParserTest, TakesTheSentencesOfReceiversOfSeveralSystemsAndOfNewerVersions) {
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
    const std::optional<GpsFix> taken = fresh.TakeNewFix();
    EXPECT_NEAR(taken.value_or(GpsFix{}).Latitude, latitude, 1e-7) << body;
    EXPECT_EQ(fresh.SentenceCount, 1) << body;
  }

  Hear("GNRMC,120000.00,A,4807.038,S,01131.000,E,1.0,359.6,130912,,,A,V");
  EXPECT_EQ(std::tuple(fix.Course, fix.Speed, parser.DateText),
            std::tuple(360, 1.8519548F, "130912"));
  Hear("GNVTG,10.4,T,,M,2.0,N,3.7,K,A");
  EXPECT_EQ(std::pair(fix.Course, fix.Speed), std::pair(10, 2 * 1.8519548F));
  Hear("GNGGA,120000.00,4807.038,S,01131.000,E,2,08,0.9,100.0,M,47.5,M,,");
  EXPECT_EQ(fix.Altitude, 100.0F);
}

TEST_F(NmeaParserTest, ReadsGpsbabelsLogHoweverItIsSplit) {
  // Whole thousandths of a minute, which is what gpsbabel writes.
  const std::vector<std::pair<double, double>> positions = {
      {48.858, 2.2945}, {-33.85675, 151.2153}, {0.00005, -0.00005}, {-89.99995, -179.99995}};
  std::string table = "lat,lon,alt,utc_d,utc_t,fix\n";
  int second = 0;
  for (const auto& [latitude, longitude] : positions) {
    table += Sprintf("%f,%f,35,2010/06/15,12:00:%02d,3d\n", latitude, longitude, ++second);
  }
  const TempDevice device;
  device.Write(L"\\track.csv", table);
  const std::string log = ToolOutput({"gpsbabel", "-t", "-i", "unicsv", "-f",
                                      device.HostPath(L"\\track.csv"), "-o", "nmea", "-F", "-"});
  std::string noisy;
  for (const char c : log) noisy += c == '$' ? "\xA0\xA2*,\n$GPGGA,12\xB0$" : std::string(1, c);

  // No piece is long enough to hold two positions, and every byte ends some piece.
  for (std::size_t size = 1; size <= 64; ++size) {
    std::vector<GpsFix> fixes;
    for (std::size_t start = 0; start < noisy.size(); start += size) {
      parser.Feed(noisy.substr(start, size));
      if (const auto taken = parser.TakeNewFix()) fixes.push_back(*taken);
    }
    ASSERT_EQ(fixes.size(), 2 * positions.size()) << "an RMC and a GGA each, in\n" << log;
    for (std::size_t i = 0; i < fixes.size(); ++i) {
      EXPECT_NEAR(fixes[i].Latitude, positions[i / 2].first, 1e-7);
      EXPECT_NEAR(fixes[i].Longitude, positions[i / 2].second, 1e-7);
    }
  }
}

TEST_F(NmeaParserTest, TheAltitudeFollowsTheGeoidOptions) {
  Hear(kGga);
  EXPECT_EQ(std::pair(fix.Altitude, parser.GeoidSeparation), std::pair(100.0F, 47.5F));

  Hear("GPGGA,123519,4807.038,S,01131.000,E,1,08,0.9,100.0,M,,M,,");
  EXPECT_EQ(fix.Altitude, 52.5F);
  EXPECT_FALSE(Has(GeoidFromReceiver));

  parser.GeoidSeparation = 40;
  Hear(kGga);
  EXPECT_EQ(fix.Altitude, 107.5F);

  parser.NmeaFlags.Clear(GeoidCorrection);
  Hear(kGga);
  EXPECT_EQ(fix.Altitude, 100.0F);
}

TEST_F(NmeaParserTest, MoreThanAMinuteOfSilenceIsAGap) {
  Hear(kGga);
  EXPECT_TRUE(Has(DataGap));
  for (const int seconds : {59, 60, 61, 1}) {
    clock.Advance(seconds * 1000);
    parser.Feed("");
    Hear(kGga);
    EXPECT_EQ(Has(DataGap), seconds > 60) << seconds;
  }
}

TEST_F(NmeaParserTest, SetsTheClockOnceAndOnlyFromAValidPosition) {
  parser.NmeaFlags.Set(UpdateTime);
  Hear("GPRMC,010203,V,,,,,,,010180,,");
  EXPECT_EQ(UtcTime(), (CalendarTime{2010, 6, 15, 12}));
  Hear(kRmc);
  EXPECT_EQ(UtcTime(), (CalendarTime{2012, 9, 13, 12}));
  Hear(kRmc);
  EXPECT_FALSE(Has(DataGap)) << "the clock jumped, the receiver did not pause";
  Hear(kGga);
  EXPECT_EQ(UtcTime(), (CalendarTime{2012, 9, 13, 8, 18, 36, 250}));
}

TEST_F(NmeaParserTest, ACompleteCycleFillsTheSatelliteTable) {
  Hear("GPGSA,A,3,04,05,,09,,,,,,,,,2.5,1.3,2.1");
  Hear("GPGSV,2,1,05,04,40,083,38,05,17,308,42,07,,,50,08,22,228,");
  EXPECT_FALSE(Has(SatellitesComplete));
  EXPECT_EQ(fix.Signal, 0);
  Hear("GPGSV,2,2,05,09,07,344,25,,,,");

  EXPECT_TRUE(Has(SatellitesComplete));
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
  Hear("GNGSA,A,3,01,04,,,,,,,,,,,1.56,0.91,1.27");
  Hear("GNGSA,A,3,67,83,76,,,,,,,,,,1.56,0.91,1.27");
  Hear("GNGSA,A,3,08,,,,,,,,,,,,1.56,0.91,1.27,3");
  Hear(kSky);
  EXPECT_THAT(used(), ElementsAre(1, 4, 8));
  EXPECT_EQ(parser.Dop, 0.91F);

  // The next epoch begins with its position.
  Hear("GNGGA,120000.00,4807.038,S,01131.000,E,1,08,0.9,100.0,M,47.5,M,,");
  Hear("GNGSA,A,3,03,,,,,,,,,,,,1.56,0.91,1.27");
  Hear("GNGSA,A,3,67,,,,,,,,,,,,1.56,0.91,1.27");
  Hear(kSky);
  EXPECT_THAT(used(), ElementsAre(3));
  Hear("GPGSA,A,3,04,,,,,,,,,,,,1.56,0.91,1.27");
  Hear(kSky);
  EXPECT_THAT(used(), ElementsAre(4));
}

TEST_F(NmeaParserTest, BrokenSentencesEmptyTheTableAndLongCyclesStayInsideIt) {
  for (const char* broken : {"GPGSV,3,3,09,01,,,", "GPGSV,1,2,09", "GPGSV,,1,09", "GPGSV,1,1,",
                             "GPGSA,A,3,,,,,,,,,,,,,x,,", "PSRFTXT,Baud rate: 9600"}) {
    Hear("GPGSV,1,1,01,04,40,083,38");
    Hear(broken);
    EXPECT_FALSE(Has(SatellitesComplete)) << broken;
    EXPECT_EQ(parser.Satellites, SatelliteArray{}) << broken;
  }
  for (int prn = 1; prn <= 70; ++prn) Hear(Sprintf("GPGSV,70,%d,70,%d,1,2,3", prn, prn));
  EXPECT_EQ(parser.Satellites.back().Prn, 70);
}

TEST_F(NmeaParserTest, TakesTheRateFromTheStartUpText) {
  Hear("PSRFTXT,Baud rate:9600");
  Hear("PSRFTXT,Version:231");
  EXPECT_EQ(parser.ReceiverBaud, 9600);
  Hear("PSRFTXTBaud rate:57600,");
  EXPECT_EQ(parser.ReceiverBaud, 57600);
}

TEST_F(NmeaParserTest, TheRecordKeepsOnlyTheOptions) {
  const TempDevice device;
  EXPECT_FALSE(parser.ReadRecord("NMEA|0|1.0|\n"));
  EXPECT_TRUE(parser.ReadRecord("NMEA2|895|-12.34|\n"));
  BufferedFile file;
  ASSERT_TRUE(file.Open(L"\\config", BufferedFile::kWriteText));
  parser.WriteRecord(file);
  ASSERT_TRUE(file.Close());
  EXPECT_EQ(device.Read(L"\\config"), "NMEA2|44|-12.3|\n");
}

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
