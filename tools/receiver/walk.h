#pragma once

#include <functional>

#include "receiver/sentences.h"

namespace wexa {

// Where the receiver is, so many seconds after it set out.
using Walk = std::function<SimulatedFix(double seconds)>;

// A winding, hilly round of about three kilometres that keeps within 600 m of a centre.
Walk WalkAround(double latitude, double longitude, double average_kmh = 5);

}  // namespace wexa
