// Restoring a day's crash journal must not cost much more than ten times a tenth of it.
#include <string>

#include "app/lifecycle.h"
#include "app/settings/folders.h"
#include "app/storage/track_journal.h"
#include "bench/figure.h"
#include "receiver/walk.h"
#include "support/temp_device.h"

namespace wexa::bench {
namespace {

constexpr int kFixesInADay = 86'400;

std::string JournalOf(int fixes) {
  const Walk walk = WalkAround(45.5, 6.2);
  std::string journal;
  for (int second = 0; second < fixes; ++second) {
    const SimulatedFix fix = walk(second);
    const auto record = PackGpsFix({.Latitude = fix.latitude,
                                    .Longitude = fix.longitude,
                                    .Speed = static_cast<float>(fix.speed),
                                    .Altitude = static_cast<float>(fix.altitude),
                                    .Course = static_cast<int>(fix.course),
                                    .Signal = 50,
                                    .Time = 3500 + second / kSecondsPerDay});
    journal.append(record.begin(), record.end());
  }
  return journal;
}

// Writes a journal into a folder of its own, and gives the work of restoring it.
Work Restoring(int fixes, const TempDevice& device) {
  ProgramTempFolder = L"\\" + std::to_wstring(fixes);
  device.Write(TrackJournalFile(), JournalOf(fixes));
  return [folder = ProgramTempFolder] {
    ProgramTempFolder = folder;
    MainMapView->ClearTrackLayer(kLiveLayer);
    Require(ReplayTrackJournal() == ReadOutcome::kWhole, "the journal was read");
    Require(MainMapView->LiveTrack().Count() > 1000, "the track was restored");
  };
}

double MeasureJournalGrowth() {
  const TempDevice device;
  const RunObjects objects({0, 0, 480, 640});
  return TimeRatio(Restoring(kFixesInADay, device), Restoring(kFixesInADay / 10, device));
}

const Figure kFigure("journal_growth", 15, MeasureJournalGrowth);

}  // namespace
}  // namespace wexa::bench
