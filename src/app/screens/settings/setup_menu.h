#pragma once

namespace wexa {

// The door to every settings screen.
void RunSetupMenu();

}  // namespace wexa
