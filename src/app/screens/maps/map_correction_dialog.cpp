/*
 * Collects a shift and a widening for the map or group in Corrected and applies them in one go.
 * The step buttons only change pending_, in the unit of the step field; Apply converts the sums to
 * km and recalibrates under the edit lock. Corrected outlives the dialog, so a later return finds
 * the same target, with pending_ back at zero.
 */
#include "app/screens/maps/map_correction_dialog.h"

#include <cmath>

#include "app/screens/framework/fields/unit_field.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/maps/map_setup_hint.h"
#include "core/text/format.h"
#include "mapview/map_view.h"
#include "platform/ui/screen.h"
#include "resources/dialogs/map_correction.h"

namespace wexa {
namespace {

using namespace map_correction;

// What is corrected. A long press comes back to it later, when a map's index may be another's.
class CorrectionTarget {
 public:
  CorrectionTarget() = default;
  CorrectionTarget(const MapCollection& maps, int selection)
      : selection_(selection), map_(maps.MapAt(selection)) {}

  // NoValue for a map that is gone. A group keeps its index for good.
  int CorrectedMapIndex(const MapCollection& maps) const {
    // A negative selection is the complement of a group's number: -1 is group 0 and -3 is group 2.
    if (selection_ < 0) return selection_;
    // Name already holds this guard when it calls here, so one thread must be able to take it
    // twice.
    const auto guard = maps.GuardList();
    const auto map = map_.lock();
    // A removed map may still be kept alive by another owner, so a successful lock alone does not
    // prove that it is in the list.
    return map && !map->IsRemoved() ? maps.MapList.IndexOf(map.get()) : NoValue;
  }

  std::wstring Name(const MapCollection& maps) const {
    const auto guard = maps.GuardList();
    const int index = CorrectedMapIndex(maps);
    // For a map, ~index is negative (5 gives -6), and the code counts on At finding no group
    // there.
    if (const ItemGroup* group = maps.MapList.Groups.At(~index)) return group->Name;
    const RasterMap* map = maps.MapList.At(index);
    return map ? map->Name : L"";
  }

 private:
  int selection_ = NoValue;
  std::weak_ptr<RasterMap> map_;
};

// Kept outside the dialog because the function handed to OfferReturnToMapSetup captures nothing.
CorrectionTarget Corrected;

// In the unit of the step field.
struct MapCorrection {
  double north = 0;
  double east = 0;
  double width = 0;
};

struct StepButton {
  int id;
  // Names the sum that the button changes, so one Step serves all six.
  double MapCorrection::*value;
  int sign;
};

constexpr StepButton kStepButtons[] = {
    {kNorth, &MapCorrection::north, 1}, {kSouth, &MapCorrection::north, -1},
    {kEast, &MapCorrection::east, 1},   {kWest, &MapCorrection::east, -1},
    {kWider, &MapCorrection::width, 1}, {kNarrower, &MapCorrection::width, -1},
};

bool RunOnCorrected();

class MapCorrectionDialogProc final : public DialogScreen {
 public:
  MapCorrectionDialogProc() : DialogScreen(kNoSoftKeys) {}

 private:
  void OnInit() override {
    const MapGroupBounds bounds = maps_.GroupBounds(Corrected.CorrectedMapIndex(maps_));
    // The first step offered is the ground covered by one pixel of the map.
    step_.ShowDistanceField(static_cast<float>(bounds.KmPerPixel));
    ShowMapCorrection();
  }

  void OnOk() override {
    if (ApplyOrRefuse()) EndOnMap();
  }

  void OnCommand(int id) override {
    if (id == kApplyAndTest && ApplyOrRefuse()) {
      // Reached only after a successful Apply; a refusal leaves the dialog open with its sums.
      OfferReturnToMapSetup([] { RunOnCorrected(); });
      EndOnMap();
    }
    for (const StepButton& button : kStepButtons) {
      if (button.id == id) Step(button);
    }
  }

  // Rounding lets a step back undo a step exactly.
  void Step(const StepButton& button) {
    constexpr double kPartsOfUnit = 1000;
    // The factor is the number of units in a km: with 1000, a reading of 0.05 is a step of 50, and
    // InKm turns 50 back into 0.05.
    const double step = step_.ReadAsShown() * step_.Unit().factor;
    double& value = pending_.*button.value;
    // Kept to thousandths, 0.1 + 0.2 - 0.3 comes out as exactly 0. The summary relies on that, as
    // it leaves out a sum only when it equals 0.
    value = std::round((value + button.sign * step) * kPartsOfUnit) / kPartsOfUnit;
    ShowMapCorrection();
  }

  double InKm(double shown) const { return shown / step_.Unit().factor; }

  void ShowMapCorrection() const {
    std::wstring line = L"Correct: " + Corrected.Name(maps_);
    const auto add = [&](double shown, std::wstring_view direction) {
      if (shown == 0) return;
      const auto km = static_cast<float>(InKm(shown));
      line += Sprintf(L", %s%s", FormatDistance(km, MainMapView->GetUnits()), direction);
    };
    // The width keeps its sign, while the shifts show their size and put the sign into words.
    add(pending_.width, L" to Width");
    add(std::abs(pending_.north), pending_.north > 0 ? L" to North" : L" vers le South");
    add(std::abs(pending_.east), pending_.east > 0 ? L" vers l'Est" : L" vers l'West");
    Item(kSummary).SetText(line);
  }

  // False when the map is gone or would be left without an extent.
  bool Apply() const {
    const WaitCursor wait;
    // Taken before the index is looked up and held until the map is changed, so the index still
    // fits when it is used.
    const MapEditLock lock(maps_);
    const int selection = Corrected.CorrectedMapIndex(maps_);
    const double extent_km = maps_.GroupBounds(selection).ExtentKm;
    // With an extent of 10 km, a width of -10 is refused and -9.9 passes. Written as a negated
    // test, it also refuses an extent that is not a number.
    if (!(extent_km > 0 && extent_km + InKm(pending_.width) > 0)) return false;
    maps_.RecalibrateGroup(selection, InKm(pending_.north), InKm(pending_.east),
                           InKm(pending_.width), /*enable=*/true);
    StateFlags.Set(MapsModified);
    return true;
  }

  bool ApplyOrRefuse() const {
    if (Apply()) return true;
    ShowError(L"Unable to correct this map!");
    return false;
  }

  MapCollection& maps_ = MainMapView->Maps;
  UnitField step_{*this, {.field = kStepField, .unit = kStepUnit}};
  MapCorrection pending_;
};

bool RunOnCorrected() { return RunDialog(kPortrait, kLandscape, MapCorrectionDialogProc{}) == kOk; }

}  // namespace

bool RunMapCorrectionDialog(int selection) {
  // Must precede the dialog, whose OnInit reads the target.
  Corrected = {MainMapView->Maps, selection};
  return RunOnCorrected();
}

}  // namespace wexa
