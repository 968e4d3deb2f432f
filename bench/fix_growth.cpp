#include <algorithm>
#include <cmath>

#include "figure.h"
#include "gps/gps_fix.h"
#include "mapview/map_view.h"

namespace wexa::bench {
namespace {

constexpr PixelRect kScreen{0, 0, 480, 640};
constexpr int kSmallestBudget = 0;
constexpr int kLargestBudget = 8;
constexpr double kStepKm = 0.01;
constexpr int kFixesPerRound = 1000;
constexpr int kPairs = 7;

// A drive that has filled the live track to its budget. With a `trail`, the oldest points are
// dropped once the track is that many times as long as its budget of fixes.
class Drive {
 public:
  Drive(int budget_index, double trail) {
    const int budget = TrackPointBudgets[budget_index];
    view_.Tracks.LiveBudgetIndex = budget_index;
    view_.Tracks.TrailingTrackLength = static_cast<float>(budget * kStepKm * trail);
    view_.ModeFlags.Set(ModeTrailingTrack, trail > 0);
    while (fixes_ < budget * 4) view_.AddFix(NextFix(), false);
    Require(view_.LiveTrack().Count() > budget * 0.98, "the track is full");
  }

  void GoOn() {
    for (int i = 0; i < kFixesPerRound; ++i) view_.AddLiveFix(NextFix());
  }

 private:
  GpsFix NextFix() {
    ++fixes_;
    return {.Latitude = fixes_ * kStepKm / kKmPerHalfTurn * kDegreesPerHalfTurn,
            .Longitude = 5,
            .Speed = 36,
            .Altitude = static_cast<float>(100 + 20 * std::sin(fixes_ / 200.0)),
            .Signal = 40,
            .Time = 4000 + fixes_ / kSecondsPerDay};
  }

  MapView view_{kScreen};
  int fixes_ = 0;
};

double Growth(double trail) {
  Drive large(kLargestBudget, trail);
  Drive small(kSmallestBudget, trail);
  return TimeRatio([&] { large.GoOn(); }, [&] { small.GoOn(); }, kPairs);
}

// The worst of a permanent track, one that only trails, and one that trails and is thinned too.
double MeasureFixGrowth() { return std::max({Growth(0), Growth(0.99), Growth(2.5)}); }

const Figure kFigure("fix_growth", 3, MeasureFixGrowth);

}  // namespace
}  // namespace wexa::bench
