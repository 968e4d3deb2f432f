/*
 * Keeps the list of figures, sorted by name, and turns processor time into ratios. Constructing a
 * Figure puts a copy of it in the list, which for one at namespace scope happens before main looks
 * there. TimeRatio wraps both its sides in ProcessorSeconds and leaves the pairing and the median
 * to MeasuredRatio.
 */
#include "bench/figure.h"

#include <fmt/core.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <vector>

namespace wexa::bench {
namespace {

// A static inside the function is made at the first call, so a Figure in another file can register
// whatever the order of static initialization.
std::vector<Figure>& Registry() {
  static std::vector<Figure> figures;
  return figures;
}

// The system counts a child here only once it has ended and been waited for.
double ChildrenSeconds() {
  rusage usage{};
  getrusage(RUSAGE_CHILDREN, &usage);
  return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
         static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

double OwnSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

double UsedSeconds() { return OwnSeconds() + ChildrenSeconds(); }

}  // namespace

Figure::Figure(std::string_view name, double budget, double (*measure)())
    : name(name), budget(budget), measure(measure) {
  auto& figures = Registry();
  figures.insert(std::ranges::upper_bound(figures, name, {}, &Figure::name), *this);
}

const std::vector<Figure>& Figure::All() { return Registry(); }

double ProcessorSeconds(const Work& work) {
  const double start = UsedSeconds();
  work();
  return UsedSeconds() - start;
}

double TimeRatio(const Work& work, const Work& baseline, int pairs) {
  return MeasuredRatio([&] { return ProcessorSeconds(work); },
                       [&] { return ProcessorSeconds(baseline); }, pairs);
}

double MeasuredRatio(const MeasuredWork& work, const MeasuredWork& baseline, int pairs) {
  // The first run of each only warms the caches and the allocator.
  baseline();
  work();
  std::vector<double> ratios;
  for (int i = 0; i < pairs; ++i) {
    const double baseline_seconds = baseline();
    ratios.push_back(work() / baseline_seconds);
  }
  std::ranges::sort(ratios);
  const std::size_t middle = ratios.size() / 2;
  // Five ratios give the third, four the mean of the second and third. At least one pair is
  // needed.
  return ratios.size() % 2 == 1 ? ratios[middle] : (ratios[middle - 1] + ratios[middle]) / 2;
}

void Require(bool condition, std::string_view what) {
  if (condition) return;
  fmt::print(stderr, "Not measured: expected that {}\n", what);
  // Ends at once, without destructors or exit handlers, so no running thread is waited for.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace wexa::bench
