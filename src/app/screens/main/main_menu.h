#pragma once

namespace wexa {

// The way from the map to every other screen.
void RunMainMenu();

}  // namespace wexa
