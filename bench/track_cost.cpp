// What a live track at its budget of 45,000 points costs the view, beside one a little shorter and
// beside none: the track must not make a fix, or a step of a drag, cost much more.
#include <string>

#include "bench/figure.h"
#include "gps/gps_fix.h"
#include "mapview/map_view.h"
#include "receiver/walk.h"
#include "support/temp_device.h"

namespace wexa::bench {
namespace {

constexpr PixelRect kClient = {0, 0, 480, 640};
constexpr int kLargestBudget = static_cast<int>(TrackPointBudgets.size()) - 1;
constexpr int kBudget = TrackPointBudgets[kLargestBudget];
constexpr int kPairs = 15;
constexpr int kFixesPerRound = 100;
constexpr int kPanStepsPerRound = 100;

constexpr int kWalkedSeconds = kBudget + kBudget / 2;

// The program's own view, following a walk with no map, with a fix every so many seconds.
class Follower {
 public:
  // The walk so far, of so many fixes over the same time, so that the tracks cover the same ground
  // however many points they hold.
  explicit Follower(int fixes) : seconds_per_fix_(fixes > 0 ? double{kWalkedSeconds} / fixes : 1) {
    view_.Tracks.LiveBudgetIndex = kLargestBudget;
    while (fixes_ < fixes) Receive();
    Paint(true);
  }

  int Count() const { return view_.LiveTrack().Count(); }

  void FollowFixes() {
    for (int i = 0; i < kFixesPerRound; ++i) {
      Receive();
      Paint(true);
    }
  }

  // A drag back and forth over the same ground, drawn fast as while the pen is down.
  void StartPanning() { view_.StartManualPan(); }
  void Pan() {
    for (int i = 0; i < kPanStepsPerRound; ++i, ++pan_steps_) {
      const int dx = pan_steps_ % 40 < 20 ? 3 : -3;
      view_.OnDrag(kClient, dx, 2 * dx);
      Paint(false);
    }
  }

 private:
  void Receive() {
    const double second = fixes_ * seconds_per_fix_;
    const SimulatedFix place = walk_(second);
    const GpsFix fix = {.Latitude = place.latitude,
                        .Longitude = place.longitude,
                        .Speed = static_cast<float>(place.speed),
                        .Altitude = static_cast<float>(place.altitude),
                        .Course = static_cast<int>(place.course),
                        .Signal = 50,
                        .Time = 3500 + second / kSecondsPerDay};
    view_.ApplyFix(fix);
    view_.AddLiveFix(fix);
    ++fixes_;
  }

  void Paint(bool render_maps) {
    Canvas canvas(screen_);
    view_.UpdateView(kClient);
    view_.Paint(canvas, kClient, banner_, render_maps);
  }

  const double seconds_per_fix_;
  Walk walk_ = WalkAround(45.5, 6.2);
  MapView view_{kClient};
  Bitmap screen_{kClient.Size()};
  std::wstring banner_;
  int fixes_ = 0;
  int pan_steps_ = 0;
};

// At the budget, every fix thins a point, half way along the track: the merges have gone half way
// through the points of one fix each. Just below it, nothing is thinned.
double MeasureFixAtBudget() {
  const TempDevice device;
  Follower full(kWalkedSeconds);
  Follower below(kBudget - 2000);
  Require(full.Count() == kBudget, "the track is at its budget");
  const double ratio = TimeRatio([&] { full.FollowFixes(); }, [&] { below.FollowFixes(); }, kPairs);
  Require(below.Count() < kBudget, "the other stayed below it");
  return ratio;
}

double MeasurePanWithTrack() {
  const TempDevice device;
  Follower full(kWalkedSeconds);
  Follower none(0);
  Require(full.Count() == kBudget, "the track is at its budget");
  full.StartPanning();
  none.StartPanning();
  return TimeRatio([&] { full.Pan(); }, [&] { none.Pan(); }, kPairs);
}

const Figure kFixAtBudget("fix_at_budget", 1.5, MeasureFixAtBudget);
const Figure kPanWithTrack("pan_with_track", 1.5, MeasurePanWithTrack);

}  // namespace
}  // namespace wexa::bench
