// Restoring a day's crash journal must not cost much more than ten times a tenth of it.
#include <string>

#include "app/lifecycle.h"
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

double SecondsToRestore(int fixes) {
  const TempDevice device;
  const RunObjects objects({0, 0, 480, 640});
  device.Write(TrackJournalFile(), JournalOf(fixes));
  return BestSeconds([] {
    MainMapView->ClearTrackLayer(kLiveLayer);
    Require(ReplayTrackJournal() == ReadOutcome::kWhole, "the journal was read");
    Require(MainMapView->LiveTrack().Count() > 1000, "the track was restored");
  });
}

const Figure kFigure("journal_growth", 15, [] {
  return SecondsToRestore(kFixesInADay) / SecondsToRestore(kFixesInADay / 10);
});

}  // namespace
}  // namespace wexa::bench
