#pragma once

namespace wexa {

// Gives a colour and a width to layers, to the selected part of the live track or to the points
// still to be recorded, and then sets ReturnToMap.
void RunTrackColourDialog();

}  // namespace wexa
