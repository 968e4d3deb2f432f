/*
 * Decides whether gtest runs in this process or hands the work to children. A call that only
 * lists, or whose filter names a single journey, goes straight to RUN_ALL_TESTS. Otherwise the
 * binary first starts itself to list the chosen journeys and, if there are several, starts itself
 * again for each one. Such a child gets a filter without wildcards, so it takes the direct way and
 * starts no children of its own. RunEachAlone then prints gtest-like lines and turns the results
 * into one exit code.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>
#include <sstream>
#include <thread>
#include <vector>

#include "support/child_process.h"
#include "support/fresh_globals.h"
#include "support/temp_device.h"

// The program starts once in a process, so when more than one journey is chosen, each runs alone
// in a process of its own: this binary again, with a filter of its one name. The order and the
// seed are gtest's own; the journeys run side by side.
namespace wexa {
namespace {

using Clock = std::chrono::steady_clock;

std::vector<std::string> ListingFlags() {
  // InitGoogleMock removes the flags it knows from argv, so a child's flags have to be built again
  // from their parsed values.
  std::vector<std::string> flags = {"--gtest_filter=" + GTEST_FLAG_GET(filter)};
  if (GTEST_FLAG_GET(also_run_disabled_tests))
    flags.emplace_back("--gtest_also_run_disabled_tests");
  return flags;
}

// gtest lists a suite as "Suite." and each of its tests below as "  Name", perhaps followed by a
// comment on its parameter.
std::vector<std::string> ChosenJourneys(const std::string& self) {
  std::vector<std::string> command = {self, "--gtest_list_tests"};
  std::ranges::copy(ListingFlags(), std::back_inserter(command));
  std::istringstream listing(ToolOutput(command));
  std::vector<std::string> names;
  std::string suite;
  for (std::string line; std::getline(listing, line);) {
    // With no '#', find gives npos and substr keeps the whole line. A line of blanks alone ends up
    // empty, because npos + 1 is 0 and erase then starts at the front.
    line = line.substr(0, line.find('#'));
    line.erase(line.find_last_not_of(' ') + 1);
    if (line.empty()) continue;
    if (line.front() != ' ') {
      suite = line;
    } else {
      names.push_back(suite + line.substr(line.find_first_not_of(' ')));
    }
  }
  return names;
}

struct Running {
  std::string name;
  std::unique_ptr<ChildProcess> process;
  Clock::time_point start;
};

long long MillisecondsOf(std::chrono::nanoseconds span) {
  return std::chrono::duration_cast<std::chrono::milliseconds>(span).count();
}

long long MillisecondsSince(Clock::time_point start) {
  return MillisecondsOf(Clock::now() - start);
}

// Under CTest, each run names one journey.
bool NamesOne(const std::string& filter) { return filter.find_first_of("*?:-") == filter.npos; }

int RunEachAlone(const std::string& self, std::vector<std::string> journeys) {
  if (GTEST_FLAG_GET(shuffle)) {
    constexpr int kMostSeeds = 99999;  // as gtest takes them
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    int seed = GTEST_FLAG_GET(random_seed);
    // A seed of 0 asks for one from the clock. The remainder runs from 0 to 99998, so adding 1
    // gives 1 to 99999 and never 0 again.
    if (seed == 0) seed = static_cast<int>(MillisecondsOf(now) % kMostSeeds) + 1;
    std::printf("Note: Randomizing tests' orders with a seed of %d .\n", seed);
    std::ranges::shuffle(journeys, std::mt19937(static_cast<unsigned>(seed)));
  }
  // hardware_concurrency may return 0 when it cannot tell, and 0 / 2 or 1 / 2 would start nothing
  // and loop forever. Eight threads give four jobs.
  const std::size_t jobs = std::max(1U, std::thread::hardware_concurrency() / 2);
  std::printf("[==========] Running %zu journeys, each in a process of its own, %zu at a time.\n",
              journeys.size(), jobs);
  const Clock::time_point start = Clock::now();
  std::vector<std::string> failed;
  std::vector<Running> running;
  auto next = journeys.begin();
  while (next != journeys.end() || !running.empty()) {
    while (running.size() < jobs && next != journeys.end()) {
      std::vector<std::string> command = {self, "--gtest_filter=" + *next};
      if (GTEST_FLAG_GET(also_run_disabled_tests)) {
        command.emplace_back("--gtest_also_run_disabled_tests");
      }
      running.push_back({*next++, std::make_unique<ChildProcess>(command), Clock::now()});
    }
    // Wait is reached only after IsRunning has said no, so a slow journey does not delay the
    // reports of the others. Returning true drops the entry together with its ChildProcess.
    std::erase_if(running, [&](Running& journey) {
      if (journey.process->IsRunning()) return false;
      const long long ms = MillisecondsSince(journey.start);
      if (journey.process->Wait() == 0) {
        std::printf("[       OK ] %s (%lld ms)\n", journey.name.c_str(), ms);
      } else {
        std::printf("%s%s[  FAILED  ] %s (%lld ms)\n", journey.process->Output().c_str(),
                    journey.process->Errors().c_str(), journey.name.c_str(), ms);
        failed.push_back(journey.name);
      }
      std::fflush(stdout);
      return true;
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  std::printf("[==========] %zu journeys ran. (%lld ms total)\n[  PASSED  ] %zu journeys.\n",
              journeys.size(), MillisecondsSince(start), journeys.size() - failed.size());
  for (const std::string& name : failed) std::printf("[  FAILED  ] %s\n", name.c_str());
  return failed.empty() ? 0 : 1;
}

}  // namespace
}  // namespace wexa

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const wexa::ScratchRuntimeFolder runtime;
  // The test for listing keeps the listing child from starting a listing child itself, without
  // end.
  if (!GTEST_FLAG_GET(list_tests) && !wexa::NamesOne(GTEST_FLAG_GET(filter))) {
    const std::string self = std::filesystem::read_symlink("/proc/self/exe");
    const std::vector<std::string> journeys = wexa::ChosenJourneys(self);
    if (journeys.size() > 1) return wexa::RunEachAlone(self, journeys);
  }
  wexa::KeepGlobalsFresh();
  return RUN_ALL_TESTS();
}
