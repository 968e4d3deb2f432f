#pragma once

#include <span>
#include <string_view>

namespace wexa {

// An item of a pop-up menu; one without a command is a separator.
struct MenuItem {
  int command = 0;
  std::wstring_view text;
};

inline constexpr MenuItem kMenuSeparator{};

// Sends its command or, when it has items, pops them up.
struct SoftKey {
  int command = 0;
  std::wstring_view text;
  std::span<const MenuItem> items;
};

// The bar at the bottom of the screen. Texts and items must outlive the window that shows it.
struct MenuBarTemplate {
  SoftKey left;
  SoftKey right;
};

}  // namespace wexa
