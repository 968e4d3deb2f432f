/*
 * Records two hours of track in several time zones and checks that its times hold on screen and in
 * exports, also where the zone's offset changes on the way. The zone row sets the fake clock,
 * Record feeds the fixes, and ExpectTrueTimes compares statistics and GPX times with values worked
 * out from UTC. The same check then runs again after the track has been through a binary file and
 * a text file.
 */
#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "app/exchange/export_file.h"
#include "app/exchange/export_settings.h"
#include "app/receiver/fix_intake.h"
#include "app/storage/track_files.h"
#include "app/storage_fixture.h"
#include "core/text/format.h"
#include "core/time/calendar_time.h"
#include "mapview/map_view.h"
#include "receiver/sentences.h"

namespace wexa {
namespace {

constexpr std::int64_t kSecond = 1000;
constexpr std::int64_t kMinute = 60 * kSecond;
constexpr int kStepSeconds = 5;
constexpr int kSteps = 2 * 3600 / kStepSeconds;  // two hours

// A zone, and the change of its offset (UTC minus local time, in minutes) during the recording.
struct Zone {
  const char* name;
  CalendarTime start;  // UTC
  int offset_before;
  CalendarTime change;  // UTC
  int offset_after;
};

// In each row the change falls one hour after the start, the middle of the recording. India and
// Nepal keep their offset and stand for zones that are not whole hours from UTC.
constexpr Zone kZones[] = {
    {"Paris, end of summer time", {2026, 10, 25}, -120, {2026, 10, 25, 1}, -60},
    {"Paris, start of summer time", {2026, 3, 29}, -60, {2026, 3, 29, 1}, -120},
    {"India, half an hour off", {2026, 10, 25}, -330, {2026, 10, 25, 1}, -330},
    {"Newfoundland, end of summer time", {2026, 11, 1, 3, 30}, 150, {2026, 11, 1, 4, 30}, 210},
    {"Nepal, three quarters off", {2026, 1, 1}, -345, {2026, 1, 1, 1}, -345},
};

// GoogleTest finds this function by its name and uses it to print the parameter of a failed test.
void PrintTo(const Zone& zone, std::ostream* out) { *out << zone.name; }

// The first line that differs, so that a failure stays short.
std::string FirstDifference(const std::vector<std::string>& shown,
                            const std::vector<std::string>& wanted) {
  // Runs to the end of the longer list, so a missing or surplus line is reported too, against
  // "nothing".
  for (std::size_t line = 0; line < std::max(shown.size(), wanted.size()); ++line) {
    const std::string was = line < shown.size() ? shown[line] : "nothing";
    const std::string want = line < wanted.size() ? wanted[line] : "nothing";
    if (was != want) return Sprintf("line %d: %s instead of %s", line, was, want);
  }
  return {};
}

std::string GpxTime(const CalendarTime& time, const char* suffix) {
  return Sprintf("<time>%04d-%02d-%02dT%02d:%02d:%02d%s</time>", time.year, time.month, time.day,
                 time.hour, time.minute, time.second, suffix);
}

class TrackTimes : public StorageTest, public testing::WithParamInterface<Zone> {
 protected:
  TrackTimes() {
    const Zone& zone = GetParam();
    clock.SetZoneOffsetMinutes(zone.offset_before);
    clock.ChangeZoneAt(zone.change, zone.offset_after);
    clock.SetUtc(zone.start);
  }

  // The local time of a moment of the recording, as a wall clock there shows it.
  static CalendarTime LocalAt(std::int64_t utc) {
    const Zone& zone = GetParam();
    // The moment of the change already has the new offset. In the first row 00:59:55 UTC is
    // 02:59:55 local, and 01:00:00 UTC is 02:00:00 local once more.
    const int offset = utc < ToMilliseconds(zone.change) ? zone.offset_before : zone.offset_after;
    return ToCalendar(utc - offset * kMinute);
  }
  static std::int64_t StepUtc(int step) {
    return ToMilliseconds(GetParam().start) + step * kStepSeconds * kSecond;
  }

  // North at 7.2 km/h, a fix every five seconds, as the receiver sends them.
  void Record() {
    // Both ends are included: 1441 fixes with 1440 steps between them. The first is taken without
    // moving the clock, so it falls exactly on the zone's start.
    for (int step = 0; step <= kSteps; ++step) {
      if (step > 0) clock.Advance(kStepSeconds * kSecond);
      const SimulatedFix fix{.latitude = 45 + step * 9e-5, .longitude = 6, .speed = 7.2};
      ProcessGpsInput(VtgSentence(fix) + GgaSentence(fix, UtcTime()));
    }
  }

  std::vector<std::string> ExportedTimes(Flags<ExportContentFlags> content) {
    ExportSettings& settings = MainExportSettings;
    settings.FormatRow = kExportGpx;
    settings.ContentFlags = content;
    // An ASSERT cannot be used here, because it returns without a value and this function has one
    // to return.
    EXPECT_TRUE(ExportSelection(L"\\times.gpx"));
    std::vector<std::string> times;
    const std::string gpx = device.Read(L"\\times.gpx");
    for (std::size_t at = gpx.find("<time>"); at != std::string::npos;
         at = gpx.find("<time>", at + 1)) {
      // Takes the rest of the line, so a wrong suffix or closing tag counts as a difference as
      // well.
      times.push_back(gpx.substr(at, gpx.find('\n', at) - at));
    }
    return times;
  }

  // What Tools > Statistics shows of the times.
  std::vector<std::wstring> StatisticsTimes() {
    // The table is filled by this call, so it has to come before the values are read.
    MainMapView->ComputeStatistics();
    const StatisticsTable& table = MainMapView->Statistics;
    return {table.Items[kStatFirstTime].Value, table.Items[kStatLastTime].Value,
            table.Items[kStatAccumulatedTime].Value, table.Items[kStatTotalTime].Value,
            table.Items[kStatStationaryTime].Value};
  }

  static std::wstring Clock(std::int64_t utc) {
    return FormatTimeSpan(SystemTimeToDays(LocalAt(utc)), ClockMode::kTimeAndDayOffset);
  }

  void ExpectTrueTimes() {
    // The duration has to be two hours whatever the wall clock did. Paris shows 02:00 to 03:00 in
    // autumn and 01:00 to 04:00 in spring, so subtracting local times would give one hour or
    // three.
    EXPECT_THAT(StatisticsTimes(), testing::ElementsAre(Clock(StepUtc(0)), Clock(StepUtc(kSteps)),
                                                        L"2h00m00s", L"2h00m00s", L"0s (0%)"));
    std::vector<std::string> utc;
    std::vector<std::string> local;
    for (int step = 0; step <= kSteps; ++step) {
      utc.push_back(GpxTime(ToCalendar(StepUtc(step)), "Z"));
      local.push_back(GpxTime(LocalAt(StepUtc(step)), ""));
    }
    EXPECT_EQ(FirstDifference(ExportedTimes({ExportTrackLine, ExportTimesUtc}), utc), "");
    EXPECT_EQ(FirstDifference(ExportedTimes(ExportTrackLine), local), "");
  }
};

TEST_P(TrackTimes, AreTrueAcrossAChangeOfZoneAndThroughTheTrackFiles) {
  Record();
  ASSERT_EQ(MainMapView->LiveTrack().Count(), kSteps + 1);
  {
    SCOPED_TRACE("as recorded");
    ExpectTrueTimes();
  }
  for (const TrackFileForm form : {TrackFileForm::kBinary, TrackFileForm::kText}) {
    SCOPED_TRACE(form == TrackFileForm::kBinary ? "read back from binary" : "read back from text");
    ASSERT_TRUE(SaveTrackLayerFile(kLiveLayer, L"\\walk.wgt", form));
    // Drops the points in memory, so that the check sees what the file brought back. The text file
    // is written from the track read out of the binary one, so errors of both forms would add up.
    RenewView();
    LoadTrackLayer(kLiveLayer, L"\\walk.wgt");
    ExpectTrueTimes();
  }
}

INSTANTIATE_TEST_SUITE_P(In, TrackTimes, testing::ValuesIn(kZones),
                         [](const testing::TestParamInfo<Zone>& info) {
                           // Test names may hold letters and digits, and no two may be alike. The
                           // letters before the comma and the index give Paris0 and Paris1.
                           std::string name;
                           for (const char* c = info.param.name; *c && *c != ','; ++c) {
                             if (std::isalpha(static_cast<unsigned char>(*c))) name += *c;
                           }
                           return name + std::to_string(info.index);
                         });

}  // namespace
}  // namespace wexa
