#pragma once

#include "core/data/point.h"

namespace wexa {

// Lets the user attach a proximity alert to the point and set its conditions. True after OK.
bool EditPointAlert(Point& point);

}  // namespace wexa
