#pragma once

#include "receiver/walk.h"

namespace wexa::demo {

// Round and round the lake path from the car park, a little slower uphill. Its second 0 is
// `head_start` seconds after setting out.
Walk LakeWalk(double head_start);

}  // namespace wexa::demo
