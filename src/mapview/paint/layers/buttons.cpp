/*
 * Draws the on-screen buttons in their places, with looks that follow the view's state. IsPressed
 * reads the flag behind a button, which picks the colours and the face, and IsCrossed adds an X
 * over a pressed one.
 */
#include "mapview/paint/map_painter.h"

namespace wexa {
namespace {

bool IsPressed(OnScreenButton button, const MapView& view) {
  switch (button) {
    case OnScreenButton::kDragZoom: return view.ViewState.Has(ViewDragZoom);
    case OnScreenButton::kPan: return view.ViewState.Has(ViewPanning);
    case OnScreenButton::kReplay: return view.ViewState.Has(ViewReplay);
    case OnScreenButton::kSelection: return view.ViewState.Has(ViewSelection);
    case OnScreenButton::kZoomToFit: return view.ViewState.Has(ViewFitPressed);
    case OnScreenButton::kZoomToMap: return view.ModeFlags.Has(ModeZoomToMap);
  }
  return false;
}

// Its mode is on, but drags go to the zoom for now.
bool IsCrossed(OnScreenButton button, const MapView& view) {
  return (button == OnScreenButton::kPan || button == OnScreenButton::kReplay) &&
         IsPressed(button, view) && view.ViewState.Has(ViewDragZoom);
}

}  // namespace

void MapPainter::DrawButtons(const ButtonLayout& layout) {
  const int corner = metrics_.ButtonSize / 4;
  // The index is at once the place in the layout, the button's enum value and the image in both
  // lists, so these orders must agree.
  for (int index = 0; index < kOnScreenButtonCount; ++index) {
    const std::optional<PixelRect>& shown = layout.Buttons[index];
    // A button without a box isn't shown.
    if (!shown) continue;
    const PixelRect& box = *shown;
    const auto button = static_cast<OnScreenButton>(index);
    const bool pressed = IsPressed(button, view_);

    canvas_.SetPen(SolidPen(pressed ? kLightGrey : kDarkGrey));
    canvas_.SetBrush(GetCachedBrush(pressed ? kDarkGrey : kLightGrey));
    canvas_.RoundedRectangle(box, {corner, corner});
    const ImageList& faces =
        pressed ? view_.Painting.ButtonImagesPressed : view_.Painting.ButtonImages;
    const int half_face = faces.Side() / 2;
    canvas_.DrawImage(faces, index, box.Centre() - PixelPoint{half_face, half_face});
    // The X uses the pen set for the outline, which is light grey here, since a crossed button is
    // also pressed.
    if (IsCrossed(button, view_)) {
      DrawLine(canvas_, box.left + 2, box.top + 2, box.right - 1, box.bottom - 1);
      DrawLine(canvas_, box.left + 2, box.bottom - 2, box.right - 1, box.top - 1);
    }
  }
}

}  // namespace wexa
