#pragma once

#include "app/settings/key_action_table.h"

namespace wexa {

// Offers the actions of ActionKey::kFavourites1 or kFavourites2 as buttons. The chosen one is
// posted to the map, and runs once the menu has closed.
void RunFavouritesMenu(ActionKey menu);

}  // namespace wexa
