#include <csignal>
#include <filesystem>

#include "app/lifecycle.h"
#include "app/storage/program_data.h"
#include "app/storage/track_session.h"
#include "core/globals/options.h"
#include "core/text/format.h"
#include "core/text/strings.h"
#include "journeys/fixture/real_program.h"
#include "mapview/map_view.h"
#include "support/dice.h"
#include "support/text_lines.h"

namespace wexa {
namespace {

struct Damage {
  std::wstring_view file;
  std::string (*damage)(std::string whole, Dice& dice);
};

// The settings keep the old saving format, so that what the program writes back can be compared.
std::string CutInsideTheLastLine(std::string whole, Dice& dice) {
  return whole.substr(0, whole.size() - dice.Between(2, 6));
}
std::string CutAnywhere(std::string whole, Dice& dice) {
  return whole.substr(0, dice.Between(1, static_cast<int>(whole.size()) - 1));
}
std::string Garble(std::string whole, Dice& dice) {
  const int at = dice.Below(static_cast<int>(whole.size()) - 16);
  for (int i = at; i < at + 16; ++i) whole[i] = static_cast<char>(dice.Below(256));
  return whole;
}
std::string Empty(std::string, Dice&) { return ""; }
std::string Noise(std::string whole, Dice& dice) { return Garble(whole.substr(0, 16), dice); }

// Each text file of the program folder damaged in its own way, all at once.
constexpr Damage kDamages[] = {
    {L"WexaVelmora.ini", CutInsideTheLastLine},
    {L"WexaVelmora.net", Garble},
    {L"WexaVelmora.wgn", Empty},
    {L"WexaVelmora.wgp", CutAnywhere},
    {L"WexaVelmora0.trc", Garble},
    {L"WexaVelmora1.trc", Noise},
};
constexpr std::wstring_view kReplacedByAFolder = L"WexaVelmora.wgm";
constexpr std::wstring_view kNoisy = L"WexaVelmora1.trc.unread1";

class DamagedStart : public RealProgram, public testing::WithParamInterface<int> {
 protected:
  // Points on a route and two tracks, saved in the old format as at an exit.
  DamagedStart() {
    const RunObjects objects({0, 0, 240, 320});
    LoadStartupData();
    OptionFlags.Set(OldSavingFormat);
    for (int i = 0; i < 20; ++i) {
      MainMapView->AddToRoute(MainMapView->MergePoint(
          Point(Sprintf(L"Hut %d", i), L"", 46, i / 1e3), MergeMode::kAlwaysAdd));
    }
    for (int i = 0; i < 30; ++i) {
      const SimulatedFix fix = FixAt(10 * i);
      MainMapView->AddFix({fix.latitude, fix.longitude}, /*smooth=*/false);
      TrackPoint point;
      point.Latitude = fix.latitude;
      point.Longitude = fix.longitude;
      point.Time = 9000 + i / 1e4;
      MainMapView->AppendTrackPoint(point, 1);
    }
    SaveModifiedData(SaveScope::kEverything);
    SaveTracksAtExit();
    OptionFlags.Clear(OldSavingFormat);
  }

  // What the file holds now, and what it was set aside as.
  std::vector<std::multiset<std::string>> Kept(std::wstring_view file) const {
    std::vector<std::multiset<std::string>> kept;
    for (const auto& name : {std::wstring(file), std::wstring(file) + L".unread1"}) {
      kept.push_back(TextLines(device.ReadProgramFile(name)));
    }
    return kept;
  }
};

MATCHER_P(HoldsEvery, lines, "holds every line of the file") {
  return std::ranges::includes(arg, lines);
}

TEST_P(DamagedStart, KeepsWhatEachDamagedFileHeldAndEndsAtOnce) {
  Dice dice(static_cast<unsigned>(GetParam()));
  std::vector<std::string> damaged;
  for (const auto& [file, damage] : kDamages) {
    damaged.push_back(damage(device.ReadProgramFile(file), dice));
    device.WriteProgramFile(file, damaged.back());
  }
  std::filesystem::remove(device.HostPath(JourneyDevice::ProgramPath(kReplacedByAFolder)));
  device.WriteProgramFile(std::wstring(kReplacedByAFolder) + L"\\inside", "kept");

  Launch();
  // Once the live track is read: a SIGTERM behind the splash screen ends the run before anything
  // is.
  EXPECT_TRUE(Eventually(
      [&] { return device.Exists(JourneyDevice::ProgramPath(L"WexaVelmora0.trc.unread1")); }));
  EXPECT_EQ(End(SIGTERM), 0);
  for (std::size_t i = 0; i < std::size(kDamages); ++i) {
    EXPECT_THAT(Kept(kDamages[i].file), testing::Contains(HoldsEvery(TextLines(damaged[i]))))
        << WideToNarrow(kDamages[i].file) << " as " << testing::PrintToString(damaged[i]);
  }
  EXPECT_EQ(device.ReadProgramFile(std::wstring(kReplacedByAFolder) + L".unread1\\inside"), "kept");
  EXPECT_EQ(device.Read(JourneyDevice::ProgramPath(kNoisy)), damaged.back());
}

INSTANTIATE_TEST_SUITE_P(Seeded, DamagedStart, testing::Range(0, 3));

}  // namespace
}  // namespace wexa
