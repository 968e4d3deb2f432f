/*
 * Drives a menu from its table of buttons: lays them out, runs the action of the one pressed, then
 * closes or stays as its entry says.
 */
#include "app/screens/framework/menu_screen.h"

#include <algorithm>

#include "app/screens/framework/arrange.h"

namespace wexa {

void MenuScreen::OnSize() {
  std::vector<int> grid;
  for (const ControlTemplate& control : Template().controls) {
    if (control.kind == ControlKind::kButton) grid.push_back(control.id);
  }
  LayoutButtonGrid(*this, top_offset_, grid);
}

void MenuScreen::OnCommand(int id) {
  const auto button = std::ranges::find(buttons_, id, &MenuButton::id);
  if (button == buttons_.end()) return;
  // The action runs before the menu decides whether to close, since it may change what
  // EndIfReturningToMap goes by.
  button->action();
  switch (button->after) {
    case AfterAction::kFollowScreen: return EndIfReturningToMap(id);
    case AfterAction::kStay: return;
    case AfterAction::kClose: return End(id);
    case AfterAction::kReturnToMap: return EndOnMap(id);
  }
}

void MenuScreen::UpdateControls() {
  for (const MenuButton& button : buttons_) {
    if (button.enabled != nullptr) Item(button.id).Enable(button.enabled());
  }
}

}  // namespace wexa
