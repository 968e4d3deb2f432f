#pragma once

#include "core/data/point.h"

namespace wexa {

// Each of these runs the point editor on a copy, and sets ReturnToMap and PointsModified when the
// list changes.

// Makes a point from `draft` and returns it as listed; null after Cancel. While QuickVoicePoint is
// set the recorder starts at once, and closing it accepts the point.
Point* EditNewPoint(const Point& draft);

// Changes a point of the list. False when the user removed it instead.
bool EditListedPoint(Point& point);

}  // namespace wexa
