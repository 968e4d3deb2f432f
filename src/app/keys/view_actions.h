#pragma once

#include "app/keys/action_result.h"

// The key actions that move the view. Most are available in one of its modes only. A `text` is the
// banner that tells of success.
namespace wexa {

// In manual zoom.
ActionResult ZoomView(float factor, std::wstring_view text);

// While panning. A turn goes `steps` marks of 5 degrees on from the last mark passed.
ActionResult TurnView(int steps, std::wstring_view text);
ActionResult TurnViewNorthUp();
ActionResult ShiftView(int dx, int dy, std::wstring_view text);

enum class Along { kBackward = -1, kForward = 1 };

// While replaying and while navigating, but never while the drift alarm is armed.
ActionResult StepAlongTrack(Along direction);
ActionResult StepAlongRoute(Along direction);

// They go again by themselves after five seconds.
ActionResult TogglePointNames();

}  // namespace wexa
