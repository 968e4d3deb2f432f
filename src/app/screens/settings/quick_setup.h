#pragma once

namespace wexa {

// Switches the most used options with one press each.
void RunQuickSetup();

}  // namespace wexa
