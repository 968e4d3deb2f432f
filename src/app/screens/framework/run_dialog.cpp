#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/template_layout.h"
#include "app/screens/main/quick_menu.h"
#include "core/globals/state_flags.h"
#include "core/globals/windows.h"
#include "mapview/map_view.h"
#include "platform/ui/screen.h"
#include "resources/dialogs/quick_menu.h"

namespace wexa {
namespace {

// While it lives a dialog is open; afterwards the one that opened it is the current one again.
class DialogScope {
 public:
  DialogScope() {
    // Coming from the map, any earlier request to return there has been met.
    if (!nested_) StateFlags.Clear(ReturnToMap);
    StateFlags.Set(DialogOpen);
  }
  ~DialogScope() {
    SetCursor(Cursor::kArrow);
    CurrentDialogWindow = owner_;
    DialogMenuBar = owner_menu_;
    StateFlags.Set(DialogOpen, nested_);
  }
  DialogScope(const DialogScope&) = delete;
  DialogScope& operator=(const DialogScope&) = delete;

 private:
  const Window owner_ = CurrentDialogWindow;
  const MenuBarTemplate* const owner_menu_ = DialogMenuBar;
  const bool nested_ = StateFlags.Has(DialogOpen);
};

DialogResult RunTemplate(const DialogTemplate& layout, bool landscape, DialogScreen& screen) {
  const bool on_watch = MainMapView && MainMapView->ViewState.Has(ViewDriftAlarm);
  if (on_watch && &layout != &quick_menu::kPortrait) {
    RunQuickMenu();
    return kCancelled;
  }
  const DialogScope scope;
  StateFlags.Set(LandscapeTemplate, landscape);
  return screen.Run(layout);
}

}  // namespace

DialogResult RunDialog(const DialogTemplate& portrait, DialogScreen& screen) {
  return RunTemplate(portrait, false, screen);
}

DialogResult RunDialog(const DialogTemplate& portrait, const DialogTemplate& landscape,
                       DialogScreen& screen) {
  const bool wide = UseLandscapeTemplate();
  return RunTemplate(wide ? landscape : portrait, wide, screen);
}

}  // namespace wexa
