#pragma once

#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/pickers/colour_picker.h"
#include "app/screens/framework/pickers/icon_picker.h"

// Each box draws itself at its place in the template, and opens its picker at a tap or at the
// keypad's action key. A confirmed choice reaches the screen as OnChange(kColourBox) or
// OnChange(kIconBox). A screen that changes the value itself calls Invalidate.
namespace wexa {

// Shows ChosenColour. It takes no taps while the control kColourBox is disabled.
class ColourBox final : public ScreenPart {
 public:
  ColourBox(DialogScreen& screen, ColourUse use) : ScreenPart(screen), use_(use) {}

 private:
  void OnCommand(int id) override;
  void OnTap(PixelPoint point) override;
  void OnPaint(Canvas& canvas) override;

  ColourUse use_;
};

// Shows ChosenIcon.
class IconBox final : public ScreenPart {
 public:
  explicit IconBox(DialogScreen& screen) : ScreenPart(screen) {}

 private:
  void OnCommand(int id) override;
  void OnTap(PixelPoint point) override;
  void OnPaint(Canvas& canvas) override;
};

}  // namespace wexa
