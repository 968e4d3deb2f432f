/*
 * Writes points, track points, alerts and drift alarms to a file on a temporary device, reads them
 * back and compares the results, mostly to the byte. The fixture fills its items from sample
 * lines; Saved turns an item into the bytes of a file, and Packed cuts those down to the bare
 * binary record that the readers take. The tests then vary the lines and records: older versions,
 * cut or foreign bytes, values out of range and another locale.
 */
#include <gmock/gmock.h>

#include <array>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "core/data/drift_alarm.h"
#include "core/data/track_point.h"
#include "core/files/buffered_file.h"
#include "core/text/format.h"
#include "core/units/coordinate_text.h"
#include "core/units/units.h"
#include "support/child_process.h"
#include "support/fake_clock.h"
#include "support/temp_device.h"

namespace wexa {
namespace {

using Bytes = std::vector<std::uint8_t>;

// A number ahead of a text is its length, so the 6 letters of the name may include a bar. The
// comment's 4 counts the stored form, in which the line break is a backslash and an n. The
// negative number is 0x8000000D as a signed 32-bit value.
constexpr std::string_view kPointLine =
    "GPSCoord|6|Caf\xE9|1|48.85800000|-2.29450000|-2147483635|7|5|Paris|4|Near|4|Flag|3|4|a\\nb|17|"
    "270|12.5|\n";
constexpr std::string_view kTrackLine =
    "Trc5|0.012747222222|-0.271433333333|5.25|-35.50|350|41.5|3|1|263|3549.500012|-2|\n";
constexpr std::string_view kAlertLine = "Alert|4|High|5|Son 2|500.00|268435468|\n";
constexpr std::string_view kDriftLine = "DstAlert|6|Alarme|150.00|1|10|\n";

class ItemRecords : public ::testing::Test {
 protected:
  // A line holds only the alert's name, so the pointer is set after the read. SmoothedSpeed and
  // ClimbRate are not in the text line at all; they get values here for the binary records.
  ItemRecords() {
    alert.Set(L"Near", L"", 1);
    point.ReadRecord(kPointLine);
    point.AttachedAlert = &alert;
    track_point.ReadTextRecord(kTrackLine);
    track_point.SmoothedSpeed = 4;
    track_point.ClimbRate = -1.5f;
  }

  template <typename Item>
  std::string Saved(const Item& item, BufferedFile::Mode mode = BufferedFile::kWriteText) {
    // Close comes before the read-back, so that no bytes are left in the buffer. One path serves
    // all calls, and a later save replaces the earlier one.
    BufferedFile file;
    EXPECT_TRUE(file.Open(L"\\Temp\\items", mode));
    item.WriteRecord(file);
    EXPECT_TRUE(file.Close());
    return device.Read(L"\\Temp\\items");
  }

  // Without the file's marker and the record's length.
  template <typename Item>
  Bytes Packed(const Item& item) {
    const std::string file = Saved(item, BufferedFile::kWriteBinary);
    return {file.begin() + 3, file.end()};
  }

  // The same record as version 0, which ended `lacking` bytes earlier.
  static Bytes AsVersion0(Bytes record, std::size_t lacking) {
    // Byte 1 is the version. The fields that version 0 could lack are the last ones, so cutting
    // the tail gives its shorter layout.
    record.resize(record.size() - lacking);
    record.at(1) = 0;
    return record;
  }

  // Offers the reader the record at each length from 0 to one byte short, then with a 3 in either
  // header byte, then with one byte too many. To pass, a reader must check the length before it
  // takes a field and must refuse leftovers.
  template <typename Item>
  void ExpectOnlyTheWholeRecordIsRead(const Item& item) {
    Bytes record = Packed(item);
    for (std::size_t size = 0; size < record.size(); ++size) {
      // A block of its own, so that the sanitizer sees any read beyond it.
      EXPECT_FALSE(Item().ReadBinaryRecord(Bytes(record.begin(), record.begin() + size))) << size;
    }
    for (const int header_byte : {0, 1}) {
      Bytes other = record;
      other.at(header_byte) = 3;
      EXPECT_FALSE(Item().ReadBinaryRecord(other));
    }
    record.push_back(0);
    EXPECT_FALSE(Item().ReadBinaryRecord(record));
  }

  void ExpectLinesSurvive() {
    Alert read_alert;
    DriftAlarm drift;
    ASSERT_THAT((std::array{point.ReadRecord(kPointLine), track_point.ReadTextRecord(kTrackLine),
                            read_alert.ReadRecord(kAlertLine), drift.ReadRecord(kDriftLine)}),
                testing::Each(LineRead::kTaken));
    point.AttachedAlert = &alert;
    EXPECT_EQ(Saved(point), kPointLine);
    EXPECT_EQ(Saved(track_point), kTrackLine);
    EXPECT_EQ(Saved(read_alert), kAlertLine);
    EXPECT_EQ(Saved(drift), kDriftLine);
    // The lines hold 500.00 and 150.00; the items keep a thousandth of that.
    EXPECT_EQ(read_alert.Threshold, 0.5f);
    EXPECT_EQ(drift.Threshold, 0.15f);
  }

  TempDevice device;
  // The point keeps a bare pointer to this alert, so the alert is declared before it and destroyed
  // after it.
  Alert alert;
  Point point;
  TrackPoint track_point;
};

TEST_F(ItemRecords, LinesSurviveByteForByte) {
  ExpectLinesSurvive();
  EXPECT_EQ(point.Name, L"Café|1");
  EXPECT_EQ(point.Comment, L"a\r\nb");
  EXPECT_EQ(point.GetDisplayMode(), PointDisplayMode::kSecondary);
  EXPECT_EQ(track_point.Altitude, -35.5f);
  EXPECT_EQ(point.ReadRecord(kTrackLine), LineRead::kNotMine);
  EXPECT_EQ(track_point.ReadTextRecord(kPointLine), LineRead::kNotMine);
}

TEST_F(ItemRecords, NothingChangesUnderADecimalCommaLocale) {
  // Builds a locale with a decimal comma inside the temporary device; LOCPATH lets setlocale find
  // it by its directory name. The assertion on decimal_point matters: under a locale with a point,
  // the rest would pass without testing anything.
  ToolOutput({"localedef", "-i", "fr_FR", "-f", "ISO-8859-1", device.Root() + "/comma"});
  setenv("LOCPATH", device.Root().c_str(), 1);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "comma"), nullptr);
  ASSERT_STREQ(std::localeconv()->decimal_point, ",");

  ExpectLinesSurvive();
  EXPECT_EQ(FormatDistance(1.5f, Units::kMetric), L"1.50km");
  std::wstring text = FormatCoordinate(-2.25, CoordinateAxis::kLongitude, {});
  EXPECT_EQ(text, L"2.250000W");
  EXPECT_EQ(ParseCoordinate(text, CoordinateAxis::kLongitude, {}).value, -2.25);

  // The locale belongs to the whole process, so it is put back for the tests that follow.
  std::setlocale(LC_NUMERIC, "C");
  unsetenv("LOCPATH");
}

TEST_F(ItemRecords, BinaryRecordsSurviveByteForByte) {
  // These two flags are not part of a record. The point that has them and the copy that lacks them
  // pack to the same bytes.
  point.Flags.Set(PointVisible);
  point.Flags.Set(PointRouteLeg);
  Point read_point;
  ASSERT_TRUE(read_point.ReadBinaryRecord(Packed(point)));
  EXPECT_EQ(read_point.AlertName, L"Near");
  EXPECT_FALSE(read_point.Flags.Has(PointVisible) || read_point.Flags.Has(PointRouteLeg));
  read_point.AttachedAlert = &alert;
  EXPECT_EQ(Packed(read_point), Packed(point));
  EXPECT_EQ(Saved(read_point), kPointLine);

  TrackPoint read_track_point;
  // The 2 header bytes, 52 bytes of fields, the 4-byte zone offset and 16 bytes after it, of which
  // the last 4 are ClimbRate.
  ASSERT_EQ(Packed(track_point).size(), 74u);
  ASSERT_TRUE(read_track_point.ReadBinaryRecord(Packed(track_point)));
  EXPECT_EQ(Packed(read_track_point), Packed(track_point));
  EXPECT_EQ(Saved(read_track_point), kTrackLine);
  EXPECT_EQ(read_track_point.ClimbRate, -1.5f);
}

TEST_F(ItemRecords, ALetterThatLatin1LacksIsStoredAsAQuestionMark) {
  // A replaced letter takes one byte, so the name stays 5 letters long and the length written
  // before it still fits.
  point.SetName(L"5 € 🛰");
  Point from_text;
  Point from_binary;
  ASSERT_EQ(from_text.ReadRecord(Saved(point)), LineRead::kTaken);
  ASSERT_TRUE(from_binary.ReadBinaryRecord(Packed(point)));
  EXPECT_EQ(from_text.Name, L"5 ? ?");
  EXPECT_EQ(from_binary.Name, L"5 ? ?");
}

TEST_F(ItemRecords, EveryTruncatedOrForeignBinaryRecordIsRefused) {
  ExpectOnlyTheWholeRecordIsRead(point);
  ExpectOnlyTheWholeRecordIsRead(track_point);
}

TEST_F(ItemRecords, Version0IsReadInBothItsLayouts) {
  // Both layouts carry version 0, so only the length tells them apart. The fields that the short
  // one lacks, AlertCourse and ClimbRate among them, come out as 0.
  for (const bool short_layout : {true, false}) {
    Point old_point;
    ASSERT_TRUE(old_point.ReadBinaryRecord(AsVersion0(Packed(point), short_layout ? 8 : 0)));
    EXPECT_EQ(old_point.Id, 17);
    EXPECT_EQ(old_point.AlertCourse, short_layout ? 0 : 270);

    TrackPoint old;
    ASSERT_TRUE(old.ReadBinaryRecord(AsVersion0(Packed(track_point), short_layout ? 4 : 0)));
    EXPECT_EQ(old.SmoothedSpeed, 4);
    EXPECT_EQ(old.ClimbRate, short_layout ? 0 : -1.5f);
  }
}

// Whole hours are stored as they always were; India, Nepal, Newfoundland and the Chatham Islands
// keep their minutes.
TEST_F(ItemRecords, AZoneOffsetKeepsItsMinutesAndAWholeHourItsStoredForm) {
  const struct {
    std::string_view stored;
    int minutes;
  } cases[] = {{"-2", -120},   {"0", 0},       {"14", 840},  {"-14", -840},
               {"-330", -330}, {"-345", -345}, {"210", 210}, {"-765", -765}};
  // One field holds hours or minutes, told apart by size: -2 means -120 minutes, while -330 is
  // already minutes. The cases run to 14 hours either way, and the smallest minute count is 210.
  for (const auto& [stored, minutes] : cases) {
    SCOPED_TRACE(stored);
    const std::string line =
        Sprintf("Trc5|0.01|-0.2|5.25|-35.50|350|41.5|1|0|0|3549.5|%s|", stored);
    ASSERT_EQ(track_point.ReadTextRecord(line), LineRead::kTaken);
    EXPECT_EQ(track_point.ZoneOffset, minutes);
    EXPECT_THAT(Saved(track_point), testing::EndsWith(Sprintf("|%s|\n", stored)));

    TrackPoint read;
    ASSERT_TRUE(read.ReadBinaryRecord(Packed(track_point)));
    EXPECT_EQ(read.ZoneOffset, minutes);
    const Bytes packed = Packed(track_point);
    std::int32_t field = 0;
    // The zone offset starts at byte 54. It is copied out because a byte buffer promises no
    // alignment, and it must hold the same number as the text line, -2 and not -120.
    std::memcpy(&field, &packed.at(2 + 8 + 8 + 4 * 7 + 8), 4);
    EXPECT_EQ(std::to_string(field), stored);
  }
}

TEST_F(ItemRecords, OlderTrackLinesAreConverted) {
  FakeClock clock;
  clock.SetZoneOffsetMinutes(-60);
  const struct {
    std::string_view line;
    double longitude;
    float signal;
    DayStamp time;
  } cases[] = {
      {"Trc4|0.1|0.25|5|6|7|40|2|0|1|99.5|5|", 0.1, 40, 99.5},
      {"Trc3|0.1|0.25|5|6|7|40|2|0|1|99.5|", 0.1, 40, 99.5},
      {"Trc2|0.1|0.25|5|6|7|230|2|0|1|99.5|", 0.1, 41, 99.5},
      {"Trc|0.1|0.25|5|6|7|230|2|0|1|99.5|", 0.1 * std::sqrt(2), 41, 99.5},
      {"GPSTrace|0.1|0.25|5|6|7|2|0|", 0.1, 0, 0},
  };
  // Trc2 and Trc have another signal scale, on which 230 becomes 41. Trc also has its longitude
  // shrunk by the latitude: 0.25 half turns are 45 degrees, so 0.1 is divided by cos 45, which
  // gives 0.1 times the root of 2. GPSTrace has neither signal nor time. All five take the zone of
  // the run, even Trc4 with its trailing 5.
  for (const auto& [line, longitude, signal, time] : cases) {
    SCOPED_TRACE(line);
    ASSERT_EQ(track_point.ReadTextRecord(line), LineRead::kTaken);
    EXPECT_NEAR(track_point.Longitude, longitude, 1e-15);
    EXPECT_EQ(std::tie(track_point.Signal, track_point.Time), std::tie(signal, time));
    EXPECT_EQ(track_point.MergedFixCount, 2);
    EXPECT_EQ(track_point.ZoneOffset, RunZoneOffsetMinutes());
  }
}

TEST_F(ItemRecords, StoredValuesAreBroughtIntoRange) {
  point.ColourIndex = 500;
  point.Comment.assign(5000, L'c');
  Point read;
  ASSERT_TRUE(read.ReadBinaryRecord(Packed(point)));
  EXPECT_EQ(read.ColourIndex, kColourCount - 1);
  EXPECT_EQ(read.Comment.size(), 4095u);

  // This line ends before the id, so the point must get one that is not 0.
  ASSERT_EQ(read.ReadRecord("GPSCoord|1|A|1|2|1|-4|"), LineRead::kTaken);
  EXPECT_EQ(read.ColourIndex, 0);
  EXPECT_NE(read.Id, 0);

  // A course wraps, -10 to 350, but a signal of 100.5 becomes 0 instead of the nearest valid
  // value, and a fix count below 1 becomes 1.
  ASSERT_EQ(track_point.ReadTextRecord("Trc5|0|0|0|0|-10|100.5|-3|0|511|"), LineRead::kTaken);
  EXPECT_EQ(track_point.Style, MakeColourWord(kColourCount - 1, 2));
  EXPECT_EQ(std::tie(track_point.Course, track_point.Signal, track_point.MergedFixCount),
            std::tuple(350, 0.0f, 1));

  // The 90.00 stays 90, unlike the 500.00 of the sample line that became 0.5: the scale depends on
  // the kind of alert, and the last number differs between the two lines.
  ASSERT_EQ(alert.ReadRecord("Alert|4|Fast|0||90.00|805306368|"), LineRead::kTaken);
  EXPECT_EQ(alert.Threshold, 90);
  EXPECT_TRUE(alert.AlertFlags.Has(AlertRising));

  // A period of 0 would sound the anchor alarm on every tick.
  DriftAlarm drift;
  for (const std::string_view period : {"0", "-5"}) {
    ASSERT_EQ(drift.ReadRecord("DstAlert|6|Alarme|150.00|1|" + std::string(period) + "|"),
              LineRead::kTaken);
    EXPECT_EQ(drift.PeriodSeconds, DriftAlarm().PeriodSeconds);
  }
}

}  // namespace
}  // namespace wexa
