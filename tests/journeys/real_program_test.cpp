#include "journeys/fixture/real_program.h"

#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

#include "app/lifecycle.h"
#include "app/storage/track_files.h"
#include "core/text/format.h"
#include "gps/gps_fix.h"
#include "platform/gfx/picture.h"
#include "platform/system/device_folder.h"
#include "receiver/sentences.h"
#include "support/http_server.h"

namespace wexa {
namespace {

constexpr std::string_view kReceiverOnCom1 = "Serial6|1|0|0|4096|";

class Executable : public RealProgram {
 protected:
  Executable() { device.AddConfig(kReceiverOnCom1); }

  void Record(int fixes) {
    for (int i = 1; i <= fixes; ++i) {
      device.Receiver().SendFix(FixAt(10 * i));
      ASSERT_TRUE(Eventually([&] { return device.Journal().size() >= 40u * i; }));
    }
  }

  // No file of the program may grow beyond what the journal holds now, as on a full disk; or, when
  // the disk is freed, any file may.
  void FillDisk(bool full) {
    const rlimit limit{full ? device.Journal().size() : RLIM_INFINITY, RLIM_INFINITY};
    ASSERT_EQ(prlimit(program->Id(), RLIMIT_FSIZE, &limit, nullptr), 0);
  }

  // The receiver's thread reads about five times a second.
  void SendFixes(int first, int count) {
    for (int i = first; i < first + count; ++i) {
      device.Receiver().SendFix(FixAt(10 * i));
      std::this_thread::sleep_for(std::chrono::milliseconds(400));
    }
  }

  // After a kill: says Yes to restoring the journal, and returns once the track is saved.
  void LaunchAndRestore() {
    Launch();
    // An Enter that comes before the question merely closes the splash screen.
    EXPECT_TRUE(Eventually([&] {
      if (device.Journal().empty()) return true;
      PressKeys({"Return"});
      return false;
    }));
  }

  // By name, with their bytes.
  std::map<std::string, std::string> ProgramFiles() const {
    std::map<std::string, std::string> files;
    const std::filesystem::path folder = device.HostPath(kDeviceProgramFolder);
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      std::ifstream file(entry.path(), std::ios::binary);
      files[entry.path().filename().string()] = {std::istreambuf_iterator<char>(file), {}};
    }
    return files;
  }

  static int Occurrences(std::string_view text, std::string_view part) {
    int count = 0;
    for (auto at = text.find(part); at != std::string_view::npos; at = text.find(part, at + 1)) {
      ++count;
    }
    return count;
  }

  static int SavedPointCount() {
    const RunObjects objects({0, 0, 240, 320});
    LoadTrackLayer(kLiveLayer, TrackLayerFile(kLiveLayer));
    return MainMapView->LiveTrack().Count();
  }
};

TEST_F(Executable, AKilledRunIsRestoredFromItsJournal) {
  StartWithReceiver();
  Record(20);
  End(SIGKILL);
  EXPECT_EQ(device.Journal().size(), 800u);

  LaunchAndRestore();
  EXPECT_EQ(SavedPointCount(), 20);
  EXPECT_EQ(End(SIGTERM), 0);
  EXPECT_EQ(SavedPointCount(), 20);
}

TEST_F(Executable, WhatIsRecordedOnAFullDiskIsSavedOnceThereIsRoomAgain) {
  StartWithReceiver();
  Record(3);
  FillDisk(true);
  SendFixes(4, 5);
  EXPECT_EQ(device.Journal().size(), 120u);
  FillDisk(false);
  SendFixes(9, 2);
  EXPECT_TRUE(Eventually([&] { return device.Journal().size() == 40u; }));
  End(SIGKILL);

  LaunchAndRestore();
  EXPECT_EQ(SavedPointCount(), 10);
}

TEST_F(Executable, SigtermOnAFullDiskEndsItAtOnceWhateverBoxIsOpenAndLeavesEveryFile) {
  StartWithReceiver();
  Record(2);
  EXPECT_EQ(End(SIGTERM), 0);
  const std::map<std::string, std::string> saved = ProgramFiles();

  StartWithReceiver();
  Record(3);
  FillDisk(true);
  // The notice of the full disk.
  SendFixes(4, 2);
  program->Signal(SIGTERM);
  // Rather than hang on a box that nobody may be there to see.
  EXPECT_EQ(program->Wait(10'000), 0);
  EXPECT_EQ(device.Journal().size(), 120u) << "the journal still holds the track";
  EXPECT_EQ(ProgramFiles(), saved);
  const std::string errors = program->Errors();
  EXPECT_EQ(Occurrences(errors, "the disk is full"), 1) << errors;
}

TEST_F(Executable, ASecondStartLeavesAtOnceAndSigtermSavesFromWithinAMenu) {
  StartWithReceiver();
  EXPECT_EQ(StartProcess()->Wait(), 0);
  Record(3);
  PressKeys({"Return"});
  EXPECT_EQ(End(SIGTERM), 0);
  EXPECT_EQ(device.Journal(), "");
  EXPECT_EQ(SavedPointCount(), 3);
  EXPECT_THAT(device.Config(), testing::HasSubstr("Global3|"));
}

// Without its display the program cannot shut down as usual: it ends as a kill would, and the
// journal brings the track back at the next start. The receiver goes on sending fifty epochs a
// second, so that the end finds the receiver's thread at work on the track.
TEST_F(Executable, ALostDisplayEndsItWithoutAnAbortAndLosesNoFix) {
  StartWithReceiver();
  Record(5);
  const std::string recorded = device.Journal();
  device.Receiver().StartWalking([](double seconds) { return FixAt(100 + seconds); }, 20);
  ASSERT_TRUE(Eventually(
      [&] { return device.Journal().size() > recorded.size() + 20 * kGpsFixRecordSize; }));
  x_server->Signal(SIGTERM);
  EXPECT_EQ(program->Wait(), 1);
  device.Receiver().StopWalking();
  EXPECT_THAT(program->Errors(), testing::Not(testing::HasSubstr("terminate")));
  const std::string journal = device.Journal();
  EXPECT_TRUE(journal.starts_with(recorded));
  EXPECT_EQ(journal.size() % kGpsFixRecordSize, 0u) << "a torn fix";
}

TEST_F(Executable, EnterOpensTheMainMenuWhereTheKeysReachQuit) {
  StartWithReceiver();
  Record(1);
  PressKeys({"Return", "Up", "Left", "Return", "Return"});
  EXPECT_EQ(program->Wait(), 0);
}

// Armed at 50 m, a beep a second, and the boat 100 m away: it sounds in every run, whether the
// one before ended by SIGTERM or by a kill.
TEST_F(Executable, AnArmedAnchorWatchOutlivesSigtermAndAKill) {
  const SimulatedFix anchor = FixAt();
  device.AddConfig(Sprintf("AnchorWatch|%.9f|%.9f|-1|", anchor.latitude, anchor.longitude));
  device.AddConfig("DIZEvi|DAlert|DstAlert|6|Alarme|50.00|0|1|");
  const std::string loudspeaker = device.HostPath(L"\\loudspeaker");
  environment = {"SDL_AUDIODRIVER=disk", "SDL_DISKAUDIOFILE=" + loudspeaker};
  for (const int signal : {SIGTERM, SIGKILL, SIGTERM}) {
    std::filesystem::remove(loudspeaker);
    StartWithReceiver();
    const std::string samples = device.ReadProgramFile(L"Alarme.wav").substr(1000, 1000);
    EXPECT_TRUE(Eventually([&] {
      device.Receiver().SendFix(FixAt(100));
      return device.Read(L"\\loudspeaker").find(samples) != std::string::npos;
    })) << "silent in the run that signal "
        << signal << " ends";
    End(signal);
    EXPECT_THAT(device.Config(), testing::HasSubstr("AnchorWatch|"));
  }
}

// The positions of the journal, in degrees.
std::vector<std::pair<double, double>> JournalPositions(const std::string& journal) {
  std::vector<std::pair<double, double>> positions;
  for (std::size_t at = 0; at + kGpsFixRecordSize <= journal.size(); at += kGpsFixRecordSize) {
    const auto* bytes = reinterpret_cast<const std::uint8_t*>(journal.data() + at);
    const GpsFix fix =
        UnpackGpsFix(std::span<const std::uint8_t, kGpsFixRecordSize>(bytes, kGpsFixRecordSize));
    positions.emplace_back(fix.Latitude, fix.Longitude);
  }
  return positions;
}

// What receivers of several satellite systems and of newer versions send, with void positions and
// line noise among them. Each position lies a ten-thousandth of a minute north of the one before.
TEST_F(Executable, RecordsEveryFixOfTodaysReceiversAndNoVoidPosition) {
  const struct {
    std::string_view noise;
    std::string_view before;  // the position
    std::string_view after;
    bool is_fix;
  } kLog[] = {
      {"", "GPRMC,120000.00,A,", ",0.1,,291226,,,A", true},
      {"", "GNRMC,120001.00,A,", ",0.1,,291226,,,A", true},
      {"", "GNGGA,120002.00,", ",1,12,0.9,400.0,M,48.0,M,,", true},
      {"", "GPRMC,120003.00,A,", ",0.1,,291226,,,A,V", true},
      {"", "GNRMC,120004.00,V,", ",0.1,,291226,,,N,V", false},
      {"", "GPGGA,120005.00,", ",1,08,0.9,400.0,M,48.0,M,", true},
      {"", "GPGGA,120006.00,", ",,08,0.9,400.0,M,48.0,M,,", false},
      {"", "GNGGA,120007.00,", ",0,00,,400.0,M,48.0,M,,", false},
      {{"\0\0", 2}, "GNRMC,120008.00,A,", ",0.1,,291226,,", true},
      {{"\xA0\xA2\0", 3}, "GPGGA,120009.00,", ",1,08,0.9,400.0,M,48.0,M,,", true},
  };
  StartWithReceiver();
  std::vector<std::pair<double, double>> fixes;
  for (int line = 0; line < std::ssize(kLog); ++line) {
    const auto& [noise, before, after, is_fix] = kLog[line];
    const std::size_t journal = device.Journal().size();
    device.Receiver().SendRaw(
        std::string(noise) +
        SealSentence(Sprintf("%s4530.%04d,N,00612.0000,E%s", before, line, after)));
    if (!is_fix) continue;
    fixes.emplace_back(45.5 + line / 600'000.0, 6.2);
    ASSERT_TRUE(Eventually([&] { return device.Journal().size() > journal; })) << before;
  }
  const std::vector<std::pair<double, double>> journal = JournalPositions(device.Journal());
  EXPECT_EQ(End(SIGTERM), 0);
  ASSERT_EQ(journal.size(), fixes.size());
  for (std::size_t i = 0; i < fixes.size(); ++i) {
    EXPECT_NEAR(journal[i].first, fixes[i].first, 1e-9) << i;
    EXPECT_NEAR(journal[i].second, fixes[i].second, 1e-9) << i;
  }
}

// A walk due north, ten metres a second: each fix tells by its latitude the second it was sent in.
// From the moment the window shows, only the fix on its way when the port opened may be lost.
TEST_F(Executable, AStartWithTheReceiverSendingLosesAtMostTheFixOnItsWay) {
  device.Receiver().StartWalking([](double seconds) { return FixAt(10 * seconds); });
  const auto walking_since = std::chrono::steady_clock::now();
  Launch();
  const std::chrono::duration<double> shown_after =
      std::chrono::steady_clock::now() - walking_since;
  WaitForMap();
  std::vector<std::pair<double, double>> fixes;
  ASSERT_TRUE(Eventually([&] { return !(fixes = JournalPositions(device.Journal())).empty(); }));
  device.Receiver().StopWalking();
  const double metre = FixAt(1).latitude - FixAt(0).latitude;
  const long first_kept = std::lround((fixes.front().first - FixAt(0).latitude) / metre / 10);
  const long first_sent_after_showing = std::lround(std::ceil(shown_after.count()));
  EXPECT_LE(first_kept - first_sent_after_showing, 1)
      << "the window showed " << shown_after.count() << " s after the receiver began";
  EXPECT_EQ(End(SIGTERM), 0);
}

// A receiver at 10 Hz on a line left at the default rate, as a USB one is: each of its fixes is
// journalled, and the newest one no later than at first.
TEST_F(Executable, FollowsATenHertzReceiverAndJournalsEachOfItsFixes) {
  using Clock = std::chrono::steady_clock;
  // The receiver walks a metre north a fix, ten fixes a second.
  const double metre = FixAt(1).latitude - FixAt(0).latitude;
  const auto sample = [&](Clock::time_point start) {
    const std::string journal = device.Journal();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double newest = (JournalPositions(journal).back().first - FixAt(0).latitude) / metre;
    return std::tuple(seconds, journal.size() / kGpsFixRecordSize, 10 * seconds - newest);
  };
  StartWithReceiver();
  Record(1);
  const Clock::time_point start = Clock::now();
  device.Receiver().StartWalking([](double seconds) { return FixAt(seconds); }, 100);
  std::this_thread::sleep_for(std::chrono::seconds(2));
  const auto [first_seconds, first_fixes, first_lag] = sample(start);
  std::this_thread::sleep_for(std::chrono::seconds(5));
  const auto [last_seconds, last_fixes, last_lag] = sample(start);
  device.Receiver().StopWalking();
  EXPECT_NEAR((last_fixes - first_fixes) / (last_seconds - first_seconds), 10, 0.5);
  EXPECT_LT(last_lag - first_lag, 5) << "fixes behind: " << first_lag << " then " << last_lag;
  EXPECT_EQ(End(SIGTERM), 0);
}

std::string GreenTile() {
  const std::vector<std::uint8_t> png = EncodePng(Bitmap({256, 256}, {0, 200, 0}));
  return {png.begin(), png.end()};
}

bool IsMostlyGreen(const Bitmap& screen) {
  const auto green = std::ranges::count_if(screen.Pixels(), [](Pixel pixel) {
    const Colour colour = ToColour(pixel);
    return colour.green > 150 && colour.red < 60 && colour.blue < 60;
  });
  return green > screen.Width() * screen.Height() / 2;
}

TEST_F(Executable, FetchesAndShowsTilesAndKeepsThemForTheNextRun) {
  std::optional<HttpServer> server;
  server.emplace([tile = GreenTile()](const ServedRequest& request) {
    // Whatever comes back for the open sea is taken for the server's placeholder.
    return ServedReply{request.target.find("/524288/") == std::string::npos ? tile : "no imagery"};
  });
  const std::string address = server->Url("/*ZM1*/*GMX*/*GMY*.png");
  device.WriteProgramFile(
      L"WexaVelmora.net",
      Sprintf("NetBmpMgr|1|4|16|12|\\WexaNetMaps|0||60|\nURL|4|%d|%s|\n", address.size(), address));
  StartWithReceiver();
  Record(1);
  EXPECT_TRUE(Eventually([&] { return IsMostlyGreen(Screenshot()); }));
  EXPECT_EQ(End(SIGTERM), 0);

  server.reset();
  device.WriteProgramFile(L"WexaVelmora0.trc", "");
  StartWithReceiver();
  Record(1);
  EXPECT_TRUE(Eventually([&] { return IsMostlyGreen(Screenshot()); }));
  EXPECT_EQ(End(SIGTERM), 0);
}

}  // namespace
}  // namespace wexa
