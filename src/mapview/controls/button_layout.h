#pragma once

#include <array>
#include <optional>
#include <span>

#include "platform/gfx/geometry.h"

namespace wexa {

// In the order in which they stand on the screen, and of the keys '1' to '6'.
enum class OnScreenButton { kDragZoom, kPan, kReplay, kSelection, kZoomToFit, kZoomToMap };
inline constexpr int kOnScreenButtonCount = 6;

// How the client area is shared between the map and the on-screen buttons.
struct ButtonLayout {
  PixelRect MapArea;
  // By OnScreenButton; nothing for one that is not shown.
  std::array<std::optional<PixelRect>, kOnScreenButtonCount> Buttons{};

  // Edges count as inside; on a shared edge the earlier button wins.
  std::optional<OnScreenButton> ButtonAt(PixelPoint point) const;
};

// Takes a strip of `thickness` from the bottom of an upright area, or else from its right side, and
// shares it evenly among the buttons. Without buttons the map keeps the whole area.
ButtonLayout ArrangeButtons(const PixelRect& area, std::span<const OnScreenButton> buttons,
                            int thickness);

}  // namespace wexa
