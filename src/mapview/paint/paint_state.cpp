/*
 * Loads the pictures that last from paint to paint, sized by the screen factor: at a factor of 2,
 * icons of 40 pixels and button faces of 48.
 */
#include "mapview/paint/paint_state.h"

#include <string>

namespace wexa {
namespace {

constexpr int kActivityIconSide = 20;
constexpr int kButtonFaceSide = 24;

ImageList LoadButtonFaces(int side, const std::string& suffix) {
  ImageList faces(side);
  // The faces are looked up by OnScreenButton, so this order must match it. Both lists are loaded
  // here and share it.
  for (const std::string name :
       {"drag_zoom", "pan", "replay", "selection", "zoom_to_fit", "zoom_to_map"}) {
    faces.Add(EmbeddedPicture("pictures/button_" + name + suffix + ".png"));
  }
  return faces;
}

}  // namespace

PaintState::PaintState(int screen_factor)
    : Activities(kActivityIconSide * screen_factor),
      ButtonImages(LoadButtonFaces(kButtonFaceSide * screen_factor, "")),
      ButtonImagesPressed(LoadButtonFaces(kButtonFaceSide * screen_factor, "_pressed")) {}

}  // namespace wexa
