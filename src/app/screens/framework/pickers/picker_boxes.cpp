/*
 * Draws the two picker boxes and opens their pickers. A tap goes on to OnCommand, so both ways in
 * share one test: ReportChange is called only when the picker returns true. Painting reads the
 * shared ChosenColour and ChosenIcon, at the rectangles the owner screen holds.
 */
#include "app/screens/framework/pickers/picker_boxes.h"

#include "app/screens/framework/pickers/icon_cell.h"
#include "core/drawing/pens_and_fonts.h"
#include "core/drawing/text_block.h"
#include "core/globals/screen_factor.h"
#include "core/text/format.h"
#include "mapview/paint/colour_table.h"

namespace wexa {
namespace {

constexpr int kBlue = 12;
constexpr int kFirstDarkColour = 14;

Colour InkOn(int colour_index) {
  return colour_index == kBlue || colour_index >= kFirstDarkColour ? kWhite : kBlack;
}

// No colour is a white box, struck through.
void DrawColourBox(Canvas& canvas, const PixelRect& box, ColourWord style, bool focused) {
  const bool none = ColourIndexOf(style) >= kColourCount;
  // The box itself covers all but a rim one pixel wide, black with the focus. The white fill wipes
  // that rim once the focus has gone.
  canvas.Fill(box.Grown(1), focused ? kBlack : kWhite);
  canvas.SetBrush({none ? kWhite : ColourOf(style)});
  canvas.Rectangle(box);
  if (none) {
    canvas.Line({box.left, box.bottom - 1}, {box.right - 1, box.top});
  } else if (LineWidthOf(style) > 1) {
    // A width of 1 gets no number, and a box without a colour shows none either.
    canvas.SetFont(GetCachedFont(5 * ScreenFactor, 12 * ScreenFactor));
    DrawTextBlockCentred(Sprintf(L"%d", LineWidthOf(style)), box, canvas, std::nullopt,
                         InkOn(ColourIndexOf(style)));
  }
}

}  // namespace

void ColourBox::OnCommand(int id) {
  if (id == kColourBox && RunColourPicker(use_)) ReportChange(kColourBox);
}

void ColourBox::OnTap(PixelPoint point) {
  // PlaceControls keeps the drawn rectangle apart from the control's own place, so both the hit
  // and the enabled state are tested by hand.
  if (Owner().ColourBoxRect.Touches(point) && Owner().Item(kColourBox).IsEnabled()) {
    OnCommand(kColourBox);
  }
}

void ColourBox::OnPaint(Canvas& canvas) {
  DrawColourBox(canvas, Owner().ColourBoxRect, ChosenColour, Owner().Item(kColourBox).HasFocus());
}

void IconBox::OnCommand(int id) {
  if (id == kIconBox && RunIconPicker()) ReportChange(kIconBox);
}

void IconBox::OnTap(PixelPoint point) {
  if (Owner().IconBoxRect.Touches(point)) OnCommand(kIconBox);
}

void IconBox::OnPaint(Canvas& canvas) {
  DrawIconCell(canvas, Owner().IconBoxRect, ChosenIcon, kBlack, Owner().Item(kIconBox).HasFocus());
}

}  // namespace wexa
