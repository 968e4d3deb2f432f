/*
 * Shows one row of KeyActionTable as a grid of buttons. A tap only stores the action and ends the
 * dialog; RunFavouritesMenu posts it after RunDialog has returned.
 */
#include "app/screens/keys/favourites_menu.h"

#include <vector>

#include "app/keys/action_names.h"
#include "app/main_window/key_input.h"
#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "core/globals/state_flags.h"
#include "resources/dialogs/favourites_menu.h"

namespace wexa {
namespace {

using namespace favourites_menu;

class FavouritesMenuDialogProc final : public DialogScreen {
 public:
  explicit FavouritesMenuDialogProc(ActionKey menu) : FavouritesMenuKey(menu) {}

  KeyAction Chosen() const { return chosen_; }

 private:
  void OnInit() override {
    // DialogScope clears this flag when the menu opens from the map, so setting it before
    // RunDialog would be lost.
    StateFlags.Set(ReturnToMap);
    for (int slot = 0; slot < kChainLength; ++slot) {
      const Control button = Item(kSlotButtons[slot]);
      button.SetText(ActionName(ActionIn(slot)));
      // The layout takes in only visible buttons, so hiding an empty slot also closes its gap.
      button.Show(ActionIn(slot) != KeyAction::kDoNothing);
    }
  }

  void OnSize() override { LayoutFavouritesMenu(); }

  void OnCommand(int id) override {
    for (int slot = 0; slot < kChainLength; ++slot) {
      if (id != kSlotButtons[slot]) continue;
      chosen_ = ActionIn(slot);
      End(id);
    }
  }

  void LayoutFavouritesMenu() {
    std::vector<int> grid;
    for (const int button : kSlotButtons) {
      if (Item(button).IsVisible()) grid.push_back(button);
    }
    // Added last and without a test, so the grid has a button even when every slot is empty.
    grid.push_back(kOk);
    LayoutButtonGrid(*this, 0, grid);
  }

  KeyAction ActionIn(int slot) const { return KeyActionTable[FavouritesMenuKey][slot]; }

  const ActionKey FavouritesMenuKey;
  KeyAction chosen_ = KeyAction::kDoNothing;
};

}  // namespace

void RunFavouritesMenu(ActionKey menu) {
  FavouritesMenuDialogProc screen(menu);
  // The template given twice makes RunDialog set LandscapeTemplate by the screen's shape; the form
  // with one template would clear it.
  RunDialog(kPortrait, kPortrait, screen);
  if (screen.Chosen() != KeyAction::kDoNothing) PostKeyAction(screen.Chosen());
}

}  // namespace wexa
