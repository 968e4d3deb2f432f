/*
 * Cuts the client area into the map and a strip of equal button cells, and finds the cell that a
 * point touches.
 */
#include "mapview/controls/button_layout.h"

namespace wexa {

std::optional<OnScreenButton> ButtonLayout::ButtonAt(PixelPoint point) const {
  for (int i = 0; i < kOnScreenButtonCount; ++i) {
    if (Buttons[i] && Buttons[i]->Touches(point)) return static_cast<OnScreenButton>(i);
  }
  return std::nullopt;
}

ButtonLayout ArrangeButtons(const PixelRect& area, std::span<const OnScreenButton> buttons,
                            int thickness) {
  ButtonLayout layout{area};
  if (buttons.empty()) return layout;

  // The edge moved here is then where the strip begins, so the cells are placed from MapArea after
  // this step.
  const bool in_a_row = area.Width() < area.Height();
  (in_a_row ? layout.MapArea.bottom : layout.MapArea.right) -= thickness;

  const int count = static_cast<int>(buttons.size());
  const int length = in_a_row ? area.Width() : area.Height();
  const int step = (length - 1) / count;
  // Centres the cells in what the division leaves: for length 240 and 5 buttons, step is 47, 4
  // pixels remain and the first offset is 3.
  int offset = (length - count * step - 1) / 2 + 1;
  for (const OnScreenButton button : buttons) {
    layout.Buttons[static_cast<int>(button)] =
        in_a_row ? PixelRect::At({area.left + offset, layout.MapArea.bottom}, {step, thickness})
                 : PixelRect::At({layout.MapArea.right, area.top + offset}, {thickness, step});
    offset += step;
  }
  return layout;
}

}  // namespace wexa
