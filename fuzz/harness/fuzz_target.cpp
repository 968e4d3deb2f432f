/*
 * Joins a target's MakeSeeds and FuzzOne to libFuzzer. At the start it makes the shared clock and
 * device, sets answers for message boxes and writes the seeds out if a folder is given. After that
 * each input first sets the clock and then goes to FuzzOne.
 */
#include "harness/fuzz_target.h"

#include <cstdint>
#include <fstream>

#include "core/records/record_line.h"
#include "core/text/format.h"
#include "platform/ui/message_box.h"

namespace wexa {
namespace {

void WriteSeeds(std::string_view folder) {
  int number = 0;
  for (const std::string& seed : MakeSeeds()) {
    std::ofstream(Sprintf("%s/seed-%d", folder, ++number), std::ios::binary) << seed;
  }
}

}  // namespace

const TempDevice& FuzzDevice() {
  static const TempDevice device;
  return device;
}

FakeClock& FuzzClock() {
  static FakeClock clock(FakeClock::kSkipSleeps);
  return clock;
}

unsigned TakeChoice(std::string_view& input) {
  // An empty input counts as choice 0 and stays empty, so a target needs no check of its own.
  if (input.empty()) return 0;
  const auto choice = static_cast<unsigned char>(input.front());
  input.remove_prefix(1);
  return choice;
}

std::string WithChoice(unsigned choice, std::string_view rest) {
  return static_cast<char>(choice) + std::string(rest);
}

// libFuzzer leaves options with two dashes to us.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
  FuzzClock();
  FuzzDevice();
  // Nobody is there to press a button. A box with just OK gets OK, and one with a real question
  // gets Yes.
  SetMessageBoxStandIn([](const MessageBox& box) {
    return box.buttons == BoxButtons::kOk ? Answer::kOk : Answer::kYes;
  });
  for (int i = 1; i < *argc; ++i) {
    if (const auto folder = FieldsAfterTag((*argv)[i], "--seeds=")) WriteSeeds(*folder);
  }
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
  // An earlier input may have moved the clock on. Without this an input could act differently
  // alone than after others.
  FuzzClock().SetUtc({.year = 2010, .month = 6, .day = 15, .hour = 12});
  FuzzOne({data, size});
  return 0;
}

}  // namespace wexa
