#pragma once

#include <span>

#include "app/screens/framework/dialog_screen.h"

namespace wexa {

// What a menu does once a button's action has run.
enum class AfterAction {
  kFollowScreen,  // closes when ReturnToMap is set
  kStay,
  kClose,
  kReturnToMap,  // closes, and so do the menus that led here
};

struct MenuButton {
  int id;
  void (*action)();
  AfterAction after = AfterAction::kFollowScreen;
  // Asked at the opening and after every press; without it the button is left enabled.
  bool (*enabled)() = nullptr;
};

// A screen of buttons, laid out as a grid in the order of the template. It ends with the id of the
// button that closed it. A menu with further buttons overrides OnCommand and passes the rest on.
class MenuScreen : public DialogScreen {
 public:
  // The table must outlive the screen. `top_offset` pixels are left free above the grid.
  explicit MenuScreen(std::span<const MenuButton> buttons = {}, int top_offset = 0)
      : buttons_(buttons), top_offset_(top_offset) {}

 protected:
  void OnSize() override;
  void OnCommand(int id) override;
  void UpdateControls() override;

 private:
  std::span<const MenuButton> buttons_;
  int top_offset_;
};

}  // namespace wexa
