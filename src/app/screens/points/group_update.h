#pragma once

namespace wexa {

// Shows the style of the group's first point, and gives every point of the group those parts of it
// that the user ticks. That sets ReturnToMap.
void UpdatePointGroup(int group_index);

}  // namespace wexa
