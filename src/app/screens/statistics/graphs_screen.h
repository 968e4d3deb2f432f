#pragma once

namespace wexa {

// The graphs of the live track, opened on its whole length. It ends on the map.
void RunGraphsDialog();

}  // namespace wexa
