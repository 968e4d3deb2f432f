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
// Work that measures itself, for work that needs fresh things before each run: its seconds.
using MeasuredWork = std::function<double()>;

// The processor time that `work` takes: that of all the threads of this process, and of the
// programs that it runs and waits for. The turns that a busy machine takes from a run are not in
// it, and it never takes any away.
double ProcessorSeconds(const Work& work);

// What `work` costs beside `baseline`: the middle of the ratios of `pairs` pairs of runs, each
// a run of the baseline and one of the work right after it, so that both meet the same machine.
// A busy machine also slows what it does not take turns from, through the caches and the memory
// that it shares, and it comes and goes: the best run of each side may have met a quiet moment
// that the other never met, where a pair compares two runs that met the same. Both sides should
// last about as long, so that they meet as much of it.
double TimeRatio(const Work& work, const Work& baseline, int pairs = 15);
double MeasuredRatio(const MeasuredWork& work, const MeasuredWork& baseline, int pairs = 15);

// Ends the measurement as failed when the work did not do what is being timed.
void Require(bool condition, std::string_view what);

// Keeps the compiler from dropping the work that produced `value`.
template <typename Value>
void Keep(const Value& value) {
  asm volatile("" : : "g"(&value) : "memory");
}

}  // namespace wexa::bench
