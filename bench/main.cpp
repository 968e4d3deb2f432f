/*
 * Measures the figures named on the command line, or the whole list if none is named, and prints
 * each beside its budget. A forked child does the measuring, and its exit status tells the parent
 * whether the budget was kept.
 */
#include <fmt/core.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "bench/figure.h"

namespace wexa::bench {
namespace {

bool Report(const Figure& figure) {
  const double measured = figure.measure();
  fmt::print("{} {:.3f} {}\n", figure.name, measured, figure.budget);
  std::fflush(stdout);
  return measured <= figure.budget;
}

bool ReportInOwnProcess(const Figure& figure) {
  const pid_t child = fork();
  // The child must end here, or it would return into main's loop and measure the remaining figures
  // too.
  if (child == 0) std::exit(Report(figure) ? EXIT_SUCCESS : EXIT_FAILURE);
  int status = 0;
  // A child killed by a signal also leaves a status other than zero.
  if (child > 0 && waitpid(child, &status, 0) == child && status == 0) return true;
  fmt::print(stderr, "{} failed or is over its budget\n", figure.name);
  return false;
}

bool ReportNamed(std::string_view name) {
  const auto figure = std::ranges::find(Figure::All(), name, &Figure::name);
  if (figure != Figure::All().end()) return ReportInOwnProcess(*figure);
  fmt::print(stderr, "There is no figure named {}\n", name);
  return false;
}

}  // namespace
}  // namespace wexa::bench

int main(int argc, char** argv) {
  using namespace wexa::bench;
  bool within_budget = true;
  if (argc == 1) {
    // Unlike &&, this still runs the later figures after one has failed.
    for (const Figure& figure : Figure::All()) within_budget &= ReportInOwnProcess(figure);
  }
  for (int i = 1; i < argc; ++i) within_budget &= ReportNamed(argv[i]);
  return within_budget ? EXIT_SUCCESS : EXIT_FAILURE;
}
