/*
 * Turns the lake path into a function from seconds to a GPS fix. The path is cut once into timed
 * steps, which the returned function keeps; each call finds the step for its moment and
 * interpolates along it. Start times rise from step to step, as the binary search needs.
 */
#include "demo/lake_walk.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "demo/landscape.h"

namespace wexa::demo {
namespace {

constexpr double kLevelMetresPerSecond = 1.6;

struct Step {
  Spot from;
  Spot to;
  double start;  // seconds
  double duration;
};

std::vector<Step> TimeSteps(const std::vector<Spot>& path) {
  std::vector<Step> steps;
  double time = 0;
  for (std::size_t i = 1; i < path.size(); ++i) {
    const double metres = Distance(path[i - 1], path[i]);
    const double slope = (Elevation(path[i]) - Elevation(path[i - 1])) / metres;
    // A slope of 0.1 gives 1.6 * exp(-0.2) = 1.31 m/s uphill and 1.95 downhill. Neighbouring spots
    // must differ, or metres is zero.
    const double duration = metres / (kLevelMetresPerSecond * std::exp(-2 * slope));
    steps.push_back({path[i - 1], path[i], time, duration});
    time += duration;
  }
  return steps;
}

SimulatedFix FixOn(const Step& step, double time) {
  const double share = (time - step.start) / step.duration;
  const Spot spot{std::lerp(step.from.east, step.to.east, share),
                  std::lerp(step.from.north, step.to.north, share)};
  // With east first the angle runs clockwise from north; due west is -90, which becomes 270 below.
  const double course = std::atan2(step.to.east - step.from.east, step.to.north - step.from.north);
  return {.latitude = LatitudeOf(spot),
          .longitude = LongitudeOf(spot),
          .altitude = Elevation(spot),
          .speed = Distance(step.from, step.to) / step.duration * 3.6,
          .course = std::fmod(course * 180 / std::numbers::pi + 360, 360)};
}

}  // namespace

Walk LakeWalk(double head_start) {
  return [head_start, steps = TimeSteps(LakePath())](double seconds) {
    // Wraps after each lap. The sum must not be negative, or no step would start at or before it.
    const double time = std::fmod(head_start + seconds, steps.back().start + steps.back().duration);
    return FixOn(*std::prev(std::ranges::upper_bound(steps, time, {}, &Step::start)), time);
  };
}

}  // namespace wexa::demo
