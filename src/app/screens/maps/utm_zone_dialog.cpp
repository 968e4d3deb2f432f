/*
 * Asks for a UTM zone, proposing one from the live position or, without a position, the zone used
 * last. One signed number carries zone and hemisphere; the dialog splits it into a field and a box
 * and joins them again on OK. The answer travels through the view's UtmZone.
 */
#include "app/screens/maps/utm_zone_dialog.h"

#include <algorithm>

#include "app/screens/framework/fields/stepped_field.h"
#include "core/geo/utm.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "resources/dialogs/utm_zone.h"

namespace wexa {
namespace {

using namespace utm_zone;

int ProposedZone(const MapView& view) {
  const LiveFixValues fix = view.Live.Values();
  const int zone = UtmZoneOf(fix.Longitude);
  // At longitude 10.5 the zone is 32; with latitude -20 the proposal becomes -32. Latitude 0
  // counts as north.
  const int proposed = !fix.HasPosition ? view.UtmZone : fix.Latitude < 0 ? -zone : zone;
  return std::clamp(proposed, -kLastUtmZone, kLastUtmZone);
}

class UtmZoneDialogProc final : public DialogScreen {
 public:
  UtmZoneDialogProc() : DialogScreen(kNoSoftKeys) {}

 private:
  void OnInit() override {
    const int zone = ProposedZone(*MainMapView);
    zone_.Show(std::abs(zone));
    Check(kSouthBox).SetChecked(zone < 0);
  }

  void OnOk() override {
    MainMapView->UtmZone = Check(kSouthBox).IsChecked() ? -zone_.Read() : zone_.Read();
    // The zone is a setting: the next import proposes it again, also after a crash.
    StateFlags.Set(ConfigModified);
    End(kOk);
  }

  NumberField zone_{*this, {kZone, kLess, kMore}, 1, kLastUtmZone};
};

}  // namespace

std::optional<int> RunUtmZoneDialog() {
  // After Cancel the view's zone is untouched, and the caller gets nothing rather than the old
  // zone.
  if (RunDialog(kPortrait, UtmZoneDialogProc{}) != kOk) return std::nullopt;
  return MainMapView->UtmZone;
}

}  // namespace wexa
