#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "gps/gps_fix.h"
#include "mapview/map_view.h"
#include "support/fake_clock.h"
#include "support/sound_log.h"
#include "support/temp_device.h"

namespace wexa {

// Metres from the origin, which is on the equator so that a metre is the same both ways.
struct Place {
  double east = 0;
  double north = 0;

  HalfTurnPosition InHalfTurns() const {
    return {north / 1000 / kKmPerHalfTurn, east / 1000 / kKmPerHalfTurn};
  }
  double Latitude() const { return InHalfTurns().Latitude * kDegreesPerHalfTurn; }
  double Longitude() const { return InHalfTurns().Longitude * kDegreesPerHalfTurn; }
};

inline double Metres(HalfTurn half_turns) { return half_turns * kKmPerHalfTurn * 1000; }
inline double Seconds(DayStamp days) { return days * kSecondsPerDay; }

struct Step {
  Place place;
  float speed = 36;
  float altitude = 0;
  int course = 0;
  int seconds = 1;  // since the step before
};

// A view without a window, fed with fixes as the GPS thread does and updated as the timer does.
class WalkTest : public testing::Test {
 protected:
  static constexpr PixelRect kScreen{0, 0, 240, 320};

  // The map fills the screen: no panel, no buttons.
  WalkTest() {
    view.ProgramFolder = L"\\Program";
    view.ViewState.Set(ViewPanelHidden);
    view.ViewState.Set(ViewButtonsHidden);
  }

  GpsFix FixAt(const Step& step) {
    clock.Advance(step.seconds * 1000);
    return {
        step.place.Latitude(), step.place.Longitude(), step.speed, step.altitude, step.course, 40,
        GetRunTimeDays()};
  }

  void Feed(const Step& step) {
    const GpsFix fix = FixAt(step);
    view.ApplyFix(fix);
    view.AddLiveFix(fix);
  }

  // Points 0, 10, 20... metres north of the origin.
  void WalkNorth(int count) {
    for (int i = 0; i < count; ++i) Feed({{0, i * 10.0}});
  }

  // The update's message.
  std::wstring Update() {
    view.UpdateView(kScreen);
    return view.StatusMessage;
  }

  std::wstring Go(const Step& step) {
    Feed(step);
    return Update();
  }

  static Point PointAt(std::wstring_view name, Place place) {
    return {name, L"", place.Latitude(), place.Longitude()};
  }

  Point& AddPoint(std::wstring_view name, Place place) {
    return *view.MergePoint(PointAt(name, place), MergeMode::kAlwaysAdd);
  }

  // How far north each point of the live track lies, to the metre.
  std::vector<long> Northings() const {
    std::vector<long> metres;
    for (const TrackPoint& point : view.LiveTrack()) {
      metres.push_back(std::lround(Metres(point.Latitude)));
    }
    return metres;
  }

  void Select(int from, int to) {
    view.SetReplayCursorAtNumber(from);
    view.SetSelectionCursor();
    view.SetReplayCursorAtNumber(to);
  }

  TempDevice device;
  FakeClock clock;
  SoundLog sounds;
  MapView view{kScreen};
};

}  // namespace wexa
