#pragma once

#include <string>

#include "core/units/units.h"

namespace wexa {

class Point;

enum class LabelDetail {
  kAsChosen,    // what the point's own options ask for
  kFullName,    // group and name, whatever they say
  kEverything,  // and the way to the point
};

// Group, name and " (bearing/distance/time to go)", each on lines of its own.
std::wstring LabelText(const Point& point, LabelDetail detail, Units units);

}  // namespace wexa
