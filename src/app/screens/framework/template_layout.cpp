/*
 * Turns the units of a dialog template into pixel places for its controls. PlaceControls derives
 * one factor across and one down from the client area, and unless it may stretch uses the smaller
 * for both. The icon and colour boxes are handled apart: their rectangles go into the screen, for
 * the parts that draw them.
 */
#include "app/screens/framework/template_layout.h"

#include <algorithm>

#include "app/main_window/screen_metrics.h"
#include "app/screens/framework/arrange.h"
#include "core/globals/screen_factor.h"
#include "core/globals/windows.h"
#include "mapview/view_metrics.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

const Font& FontFor(ControlKind kind) {
  switch (kind) {
    case ControlKind::kTree: return SmallFont;
    case ControlKind::kButton: return ButtonFont;
    default: return NormalFont;
  }
}

// The cast cuts off the fraction: 7 units at 1.5 are 10.5 and give 10.
int Scaled(int units, float factor) { return static_cast<int>(static_cast<float>(units) * factor); }

bool MarksBox(const ControlTemplate& control, int box) {
  return control.kind == ControlKind::kButton && control.id == box;
}

}  // namespace

const ControlTemplate* FindControl(const DialogTemplate& layout, int id) {
  const auto found = std::ranges::find(layout.controls, id, &ControlTemplate::id);
  return found == layout.controls.end() ? nullptr : &*found;
}

bool UseLandscapeTemplate() {
  const PixelSize screen = LayoutSize();
  // The bars take height but no width, so a square screen already counts as landscape.
  return screen.width >= screen.height - TaskBarHeight - MenuBarHeight;
}

void InitDialogLayout(const DialogScreen& screen, const MenuBarTemplate* menu) {
  DialogMenuBar = menu;
  screen.SetMenuBar(menu);
  for (const ControlTemplate& control : screen.Template().controls) {
    screen.Item(control.id).SetFont(FontFor(control.kind));
  }
}

void PlaceControls(DialogScreen& screen, bool stretch) {
  const DialogTemplate& layout = screen.Template();
  const PixelRect client = screen.ClientRect();
  float across = static_cast<float>(client.Width() - 1) / static_cast<float>(layout.width);
  float down = static_cast<float>(client.Height() - 2) / static_cast<float>(layout.height);
  // A client area of 321 by 302 and a template of 160 by 200 give 320 / 160 = 2 and 300 / 200 =
  // 1.5. Both become 1.5, the form is 240 wide, and left is (320 - 240) / 2 = 40.
  if (!stretch) across = down = std::min(across, down);
  // A form that is narrower than the screen stands in its middle.
  const int left = (client.Width() - 1 - Scaled(layout.width, across)) / 2;

  for (const ControlTemplate& control : layout.controls) {
    const PixelPoint corner{left + Scaled(control.x, across), Scaled(control.y, down)};
    // Keeps its default for the two boxes, which are drawn by their parts and not by the control.
    PixelRect place;
    if (MarksBox(control, kIconBox)) {
      // The icon's side follows the screen factor alone; the control's size in the template is
      // ignored.
      const int side = ViewMetrics{ScreenFactor}.IconCell;
      screen.IconBoxRect = PixelRect::At(corner, {side, side});
    } else if (MarksBox(control, kColourBox)) {
      // The smaller factor keeps it square, and within its row.
      const int side = Scaled(control.width, std::min(across, down));
      screen.ColourBoxRect = PixelRect::At(corner, {side, side});
    } else {
      place = PixelRect::At(corner, {Scaled(control.width, across), Scaled(control.height, down)});
    }
    MoveInto(screen.Item(control.id), place);
  }
}

}  // namespace wexa
