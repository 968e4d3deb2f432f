#pragma once

#include "core/data/point.h"

namespace wexa {

// Lets the user write the point's comment, or load it from a text file.
void EditPointComment(Point& point);

}  // namespace wexa
