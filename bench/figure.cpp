#include "bench/figure.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <limits>

namespace wexa::bench {
namespace {

constexpr double kNever = std::numeric_limits<double>::infinity();

std::vector<Figure>& Registry() {
  static std::vector<Figure> figures;
  return figures;
}

double Seconds(const Work& work) {
  const auto start = std::chrono::steady_clock::now();
  work();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double ProcessorSeconds(const Work& work) {
  const std::clock_t start = std::clock();
  work();
  return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

}  // namespace

Figure::Figure(std::string_view name, double budget, double (*measure)())
    : name(name), budget(budget), measure(measure) {
  auto& figures = Registry();
  figures.insert(std::ranges::upper_bound(figures, name, {}, &Figure::name), *this);
}

const std::vector<Figure>& Figure::All() { return Registry(); }

double TimeRatio(const Work& work, const Work& baseline, int rounds) {
  double best_work = kNever;
  double best_baseline = kNever;
  for (int round = 0; round < rounds; ++round) {
    best_baseline = std::min(best_baseline, Seconds(baseline));
    best_work = std::min(best_work, Seconds(work));
  }
  return best_work / best_baseline;
}

double ProcessorTimeRatio(const Work& work, const Work& baseline, int rounds) {
  std::vector<double> ratios(rounds);
  for (double& ratio : ratios) ratio = ProcessorSeconds(work) / ProcessorSeconds(baseline);
  std::ranges::sort(ratios);
  return ratios[rounds / 2];
}

void Require(bool condition, std::string_view what) {
  if (condition) return;
  fmt::print(stderr, "Not measured: expected that {}\n", what);
  std::_Exit(EXIT_FAILURE);
}

}  // namespace wexa::bench
