#pragma once

#include "app/keys/action_result.h"

// The key actions that add a point, named after the time, to the group "Now".
namespace wexa {

// At the GPS position, once there has been a fix.
ActionResult AddImmediatePoint();

// The same through the point editor, which may start by recording a voice memo.
enum class VoiceMemo { kNone, kRecordAtOnce };
ActionResult AddEditedPoint(VoiceMemo memo);

// While panning or replaying.
ActionResult AddPointAtCentre();

}  // namespace wexa
