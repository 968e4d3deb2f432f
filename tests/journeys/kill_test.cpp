#include <cmath>
#include <csignal>
#include <filesystem>
#include <random>

#include "app/lifecycle.h"
#include "app/settings/folders.h"
#include "app/storage/program_data.h"
#include "app/storage/track_files.h"
#include "app/storage/track_journal.h"
#include "core/text/format.h"
#include "gps/gps_fix.h"
#include "journeys/fixture/real_program.h"
#include "journeys/fixture/write_watch.h"

namespace wexa {
namespace {

constexpr int kSeeds = 10;
constexpr int kKillsPerSeed = 10;
constexpr int kPoints = 1500;
constexpr int kSavedFixes = 1500;
constexpr double kMetresPerFix = 10;

// One long walk due north, on which the program is killed again and again. Fixes are numbered.
class Killing : public RealProgram, public testing::WithParamInterface<int> {
 protected:
  Killing() {
    const RunObjects objects(kClient);
    LoadStartupData();
    for (int i = 0; i < kPoints; ++i) {
      MainMapView->MergePoint(Point(Sprintf(L"Hut %d", i), L"", 46, i / 1e3),
                              MergeMode::kAlwaysAdd);
    }
    while (next_fix_ < kSavedFixes) {
      const SimulatedFix fix = FixAt(kMetresPerFix * next_fix_);
      MainMapView->AddFix({fix.latitude, fix.longitude}, /*smooth=*/false);
      owed_.push_back(next_fix_++);
    }
    SaveModifiedData(SaveScope::kEverything);
    SaveTrackLayer(kLiveLayer);
    device.AddConfig("Serial6|1|0|0|4096|");
    device.Prepare();
  }

  void KillWhileStarting() {
    Start();
    program->Wait(Random(0, 300));
  }

  void KillWhileRestoring() {
    StartAndRecord();
    End(SIGKILL);
    const WriteWatch watch(device);
    Start();
    watch.Await(Random(1, 7), [this] { return device.Journal().empty(); });
  }

  void KillWhileRecording() {
    StartAndRecord();
    const WriteWatch watch(device);
    SendFix();
    watch.Await(Random(0, 2), [] { return false; });
  }

  void KillWhileSaving() {
    StartAndRecord();
    const WriteWatch watch(device);
    program->Signal(SIGTERM);
    watch.Await(Random(1, 40), [this] { return !program->IsRunning(); });
  }

  void StartAndRecord() {
    Start();
    ASSERT_TRUE(Eventually([this] { return IsListening(); })) << "it did not start again";
    ExpectNothingLost();
    for (int fixes = Random(1, 3); fixes > 0; --fixes) {
      const int fix = SendFix();
      owed_.push_back(fix);
      ASSERT_TRUE(Eventually([&] { return std::ranges::binary_search(SavedTrack(), fix); }));
    }
  }

  void ExpectNothingLost() const {
    {
      const RunObjects objects(kClient);
      LoadStartupData();
      EXPECT_EQ(MainMapView->Points.PointsList.Count(), kPoints + 1) << "with the GPS point";
    }
    // A restoration may replace the file and empty the journal between the two reads, or save the
    // file before it empties the journal: only what holds once the program has settled counts.
    const auto goes_back = [](const std::vector<long>& track) {
      return std::ranges::adjacent_find(track, std::greater_equal()) != track.end();
    };
    std::vector<long> track;
    Eventually([&] {
      track = SavedTrack();
      return std::ranges::includes(track, owed_) && !goes_back(track);
    });
    EXPECT_FALSE(goes_back(track)) << "the track goes over the same ground twice";
    EXPECT_TRUE(std::ranges::includes(track, owed_)) << "fixes are missing";
  }

  // The numbers of the fixes that the next start would find: in the live track's file, then in
  // the journal, which the program may be restoring or still adding to.
  static std::vector<long> SavedTrack() {
    const RunObjects objects(kClient);
    LoadTrackLayer(kLiveLayer, TrackLayerFile(kLiveLayer));
    ReplayTrackJournal();
    const double start = FixAt(0).latitude;
    const double step = FixAt(kMetresPerFix).latitude - start;
    std::vector<long> track;
    for (const TrackPoint& point : MainMapView->LiveTrack()) {
      track.push_back(std::lround((point.Latitude * kDegreesPerHalfTurn - start) / step));
    }
    return track;
  }

  int Random(int least, int most) {
    return least + static_cast<int>(random_() % (most - least + 1));
  }

 private:
  static constexpr PixelRect kClient{0, 0, 240, 320};

  void Start() {
    openings_ = device.Receiver().OpenCount();
    program = StartProcess();
  }

  bool IsListening() { return device.Receiver().OpenCount() > openings_; }

  int SendFix() {
    device.Receiver().SendFix(FixAt(kMetresPerFix * next_fix_));
    return next_fix_++;
  }

  std::mt19937 random_{static_cast<unsigned>(GetParam())};
  int openings_ = 0;
  int next_fix_ = 0;
  std::vector<long> owed_;  // every fix but those that were on their way at a kill
};

TEST_P(Killing, AtAnyMomentLosesNoPointAndNoFixButTheLast) {
  // Escape ends the splash screen and says Yes to keeping the track.
  const ChildProcess impatient_user({"xdotool", "mousemove", "100", "100", "key", "--repeat",
                                     "100000", "--repeat-delay", "50", "Escape"});
  for (int kills = 0; kills < kKillsPerSeed && !HasFailure();) {
    switch (Random(0, 5)) {
      case 0: KillWhileStarting(); break;
      case 1: KillWhileRecording(); break;
      case 2:
      case 3: KillWhileRestoring(); break;
      default: KillWhileSaving();
    }
    // A shutdown may be quicker than the kill.
    const std::optional<int> exit_code = End(SIGKILL);
    ASSERT_THAT(exit_code, testing::AnyOf(0, 128 + SIGKILL));
    if (exit_code != 0) ++kills;
  }

  StartAndRecord();
  EXPECT_EQ(End(SIGTERM), 0);
  ExpectNothingLost();
  for (const auto& entry : std::filesystem::recursive_directory_iterator(device.Root())) {
    EXPECT_THAT(entry.path().filename().string(),
                testing::Not(testing::ContainsRegex("^.wexa-|unread")));
  }
}

INSTANTIATE_TEST_SUITE_P(Seeded, Killing, testing::Range(0, kSeeds));

}  // namespace
}  // namespace wexa
