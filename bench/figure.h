#pragma once

#include <functional>
#include <string_view>
#include <vector>

namespace wexa::bench {

// One line of the report. Each file of this folder registers its own:
//
//   const Figure kFigure("map_load_jpeg", 2, MeasureMapLoad);
//
// A figure is a ratio of two things measured in the same run, so that it means the same on any
// machine. It is measured in a process of its own, so that globals start fresh.
struct Figure {
  Figure(std::string_view name, double budget, double (*measure)());

  static const std::vector<Figure>& All();

  std::string_view name;
  double budget;
  double (*measure)();
};

using Work = std::function<void()>;

// The best time of `work` over the best time of `baseline`. Other load only ever makes a run
// longer, and they run in turn, so that both meet the same.
double TimeRatio(const Work& work, const Work& baseline, int rounds = 7);

// The median ratio of the two in processor time, summed over all threads. For work on a thread of
// low priority, which a busy machine holds back more than the baseline.
double ProcessorTimeRatio(const Work& work, const Work& baseline, int rounds = 7);

// Ends the measurement as failed when the work did not do what is being timed.
void Require(bool condition, std::string_view what);

// Keeps the compiler from dropping the work that produced `value`.
template <typename Value>
void Keep(const Value& value) {
  asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace wexa::bench
