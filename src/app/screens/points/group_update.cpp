/*
 * Edits a copy of the style of a group's first point and then gives the ticked parts to the whole
 * group. Changing a field ticks its box, so the user sees what OK will apply. The caller owns the
 * dialog object and reads style and ticked from it once the dialog has closed; until then no point
 * of the group is touched.
 */
#include "app/screens/points/group_update.h"

#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/pickers/picker_boxes.h"
#include "app/screens/points/point_alert.h"
#include "app/screens/points/point_style_fields.h"
#include "app/screens/points/points_modified.h"
#include "core/globals/state_flags.h"
#include "mapview/map_view.h"
#include "resources/dialogs/point_update.h"

namespace wexa {
namespace {

using namespace point_update;

// Pairs a tick with the part of the style it stands for; read on OK, the flags tell
// ApplyGroupStyle what to copy.
constexpr FlagBox kStyleTicks[] = {
    {kGroupTick, kStyleGroup},   {kDisplayTick, kStyleDisplayMode},
    {kColourTick, kStyleColour}, {kAlertTick, kStyleAlert},
    {kLabelTick, kStyleLabel},   {kAlertWithOptionsTick, kStyleAlertWithOptions},
};

class PointUpdateDialogProc final : public DialogScreen {
 public:
  explicit PointUpdateDialogProc(const Point& model) : DialogScreen(kNoSoftKeys) {
    // A copy, so edits that are cancelled never reach the model point.
    style.CopyFrom(model);
  }

  Point style;
  Flags<GroupStyleFlag> ticked;  // empty after Cancel

 private:
  void OnInit() override {
    // A changed choice ticks its line, so that OK applies it.
    HearSteppedChoices();
    FillPointDialogLists(*this, style);
    FillAlertCombo(Combo(kAlertList), style);
    ShowPointDisplayOptions(*this, style);
  }

  // Changing a field ticks its box.
  void OnChange(int id) override {
    switch (id) {
      case kGroup:
        // Typing the original name again does not tick the box, but it does not clear a tick
        // already set either.
        if (Item(kGroup).Text() != style.GroupName) Tick(kGroupTick);
        return;
      case kDisplayList: return Tick(kDisplayTick);
      case kLabelList: return Tick(kLabelTick);
      // The icon is one of the labels, so picking it selects that label and ticks the label line.
      case kIconBox: SelectIconLabel(*this); return Tick(kLabelTick);
      case kAlertList: return Tick(kAlertTick);
      case kColourBox: return Tick(kColourTick);
    }
  }

  void OnCommand(int id) override {
    if (id == kCourseAndDistance) Tick(kLabelTick);
    if (id == kAlertButton) ChooseAlertWithOptions();
    // Runs when the user ticks one of the alert boxes by hand, to clear the other. Unticking one
    // leaves the other alone.
    if ((id == kAlertTick || id == kAlertWithOptionsTick) && Check(id).IsChecked()) Tick(id);
  }

  void OnOk() override {
    ReadFlagBoxes(*this, kStyleTicks, ticked);
    // Without its tick the list is not read, since that would overwrite an alert with options
    // already chosen in style.
    if (ticked.Has(kStyleAlert)) ReadAlertCombo(Combo(kAlertList), style);
    ReadPointDialog(*this, style);
    End(kOk);
  }

  // The two ways to set the alert exclude each other.
  void Tick(int box) const {
    Check(box).SetChecked(true);
    if (box == kAlertTick) Check(kAlertWithOptionsTick).SetChecked(false);
    if (box == kAlertWithOptionsTick) Check(kAlertTick).SetChecked(false);
  }

  void ChooseAlertWithOptions() {
    if (!EditPointAlert(style)) return;
    ShowAlertButton(*this, style);
    // If the options dialog leaves no alert attached, the list goes back to its first entry, which
    // stands for no alert.
    style.AttachedAlert ? Tick(kAlertWithOptionsTick) : Combo(kAlertList).Select(0);
  }

  ColourBox colour_{*this, ColourUse::kPoint};
  IconBox icon_{*this};
};

}  // namespace

void UpdatePointGroup(int group_index) {
  const Point* model = MainMapView->FirstPointOfGroup(group_index);
  // A group without points has no model to show, so nothing opens.
  if (!model) return;
  PointUpdateDialogProc screen(*model);
  RunDialog(kPortrait, kLandscape, screen);
  // No flags means either Cancel or OK with nothing ticked; neither touches the group or asks for
  // the map.
  if (screen.ticked.Value() == 0) return;
  MainMapView->ApplyGroupStyle(group_index, screen.style, screen.ticked);
  MarkPointsModified();
  StateFlags.Set(ReturnToMap);
}

}  // namespace wexa
