#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/fake_clock.h"
#include "support/temp_device.h"

namespace wexa {

// Each file of targets/ defines these two.

// Sound inputs to start from.
std::vector<std::string> MakeSeeds();
// Takes in the input as the program would, and then uses what it has read.
void FuzzOne(std::string_view input);

// They last for the whole process. Every input finds the clock at the same time of day.
const TempDevice& FuzzDevice();
FakeClock& FuzzClock();

// Takes off the first byte, with which an input chooses among the ways of reading it.
unsigned TakeChoice(std::string_view& input);
std::string WithChoice(unsigned choice, std::string_view rest);

}  // namespace wexa
