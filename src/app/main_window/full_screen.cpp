/*
 * Turns full screen on only if DisplayFullScreen is set too; off needs no flag.
 */
#include "app/main_window/full_screen.h"

#include "mapview/map_view.h"
#include "platform/ui/screen.h"

namespace wexa {

void SetFullScreen(bool on) {
  SetMainWindowFullScreen(on && MainMapView->DisplayFlags.Has(DisplayFullScreen));
}

}  // namespace wexa
