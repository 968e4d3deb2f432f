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
// Work that measures itself, for work that needs fresh things before each round: its seconds.
using MeasuredWork = std::function<double()>;

// The processor time that `work` takes: that of all the threads of this process, and of the
// programs that it runs and waits for. A busy machine takes turns from a run, but hardly adds to
// its processor time, and never takes any away.
double ProcessorSeconds(const Work& work);

// The best processor time of `work` over the best of `baseline`. They run in turn, so that both
// meet the same load, and the best of several runs is one that met the least.
double TimeRatio(const Work& work, const Work& baseline, int rounds = 7);
double BestRatio(const MeasuredWork& work, const MeasuredWork& baseline, int rounds = 7);

// Ends the measurement as failed when the work did not do what is being timed.
void Require(bool condition, std::string_view what);

// Keeps the compiler from dropping the work that produced `value`.
template <typename Value>
void Keep(const Value& value) {
  asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace wexa::bench
