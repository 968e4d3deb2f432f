#pragma once

namespace wexa {

// Empties layers, or cuts the live track at its selected part, and then sets ReturnToMap.
void RunDeleteTrackDialog();

}  // namespace wexa
