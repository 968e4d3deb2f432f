#pragma once

namespace wexa {

void RunNavigationMenu();

}  // namespace wexa
