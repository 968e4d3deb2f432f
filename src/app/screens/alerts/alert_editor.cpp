/*
 * Edits an alert in a dialog, and for a new one asks for its kind first. AlertTypeDialogProc puts
 * the chosen kind and a starting threshold into the alert and then runs AlertDialogProc on it.
 * There the kind decides which controls are shown, what unit the threshold has and which
 * directions are offered. Both dialogs work on the caller's alert by reference, and the editing
 * form writes to it only in OnOk, after the name has passed its checks.
 */
#include "app/screens/alerts/alert_editor.h"

#include <algorithm>

#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/fields/sound_field.h"
#include "app/screens/framework/fields/unit_field.h"
#include "app/screens/framework/menu_screen.h"
#include "app/screens/framework/message_boxes.h"
#include "app/screens/points/points_modified.h"
#include "core/globals/state_flags.h"
#include "core/text/strings.h"
#include "mapview/map_view.h"
#include "resources/dialogs/alert_editor.h"
#include "resources/dialogs/alert_type.h"

namespace wexa {
namespace {

using namespace alert_editor;

struct KindForm {
  AlertKind kind;
  int button;
  std::wstring_view value_label;
  float first_threshold;
};

// Each row ties a kind to its button in the type menu, its label and its starting threshold. A
// kind without a row could not be chosen for a new alert.
constexpr KindForm kKindForms[] = {
    {AlertKind::kProximity, alert_type::kProximity, L"Lenght", 0.2f},
    {AlertKind::kAltitude, alert_type::kAltitude, L"Altitude", 0.2f},
    {AlertKind::kUneven, alert_type::kUneven, L"Uneven", 0.2f},
    {AlertKind::kSpeed, alert_type::kSpeed, L"Speed", 50},
    {AlertKind::kClimbSpeed, alert_type::kClimb, L"Speed", 50},
};

constexpr FlagBox kOptionBoxes[] = {
    {kOnTheWay, AlertOnTheWay},
    {kRepeat, AlertRepeat},
    {kDisable, AlertDisabled},
};

constexpr std::uint32_t kBothWays = AlertRising | AlertFalling;
constexpr FlagChoice kSpeedDirections[] = {{L"Above", AlertRising}, {L"Below", AlertFalling}};
constexpr FlagChoice kVerticalDirections[] = {
    {L"While going up", AlertRising},
    {L"While going down", AlertFalling},
    {L"While going up or down", kBothWays},
};

// The points file names the alert of each point.
void RenameInPoints(const Alert& alert) {
  for (Point* point : MainMapView->Points.PointsList) {
    // Compares the address of the alert, not its name, since the name has just changed. Points
    // that already carry the new name are passed over, so OK without a rename does not mark the
    // points as modified.
    if (point->AttachedAlert != &alert || point->AlertName == alert.Name) continue;
    point->SetAlertName(alert.Name);
    MarkPointsModified();
  }
}

class AlertDialogProc final : public DialogScreen {
 public:
  explicit AlertDialogProc(Alert& alert) : DialogScreen(kNoSoftKeys), EditedAlert(alert) {}

 private:
  void OnInit() override {
    const auto form = std::ranges::find(kKindForms, EditedAlert.GetKind(), &KindForm::kind);
    if (form != std::end(kKindForms)) Item(kValueLabel).SetText(form->value_label);
    // A proximity alert gets the on-the-way box where the other kinds get the list of directions.
    Item(kOnTheWay).Show(Is(AlertKind::kProximity));
    Item(kDirectionList).Show(!Is(AlertKind::kProximity));
    Item(kRepeat).Show(Is(AlertKind::kSpeed) || Is(AlertKind::kClimbSpeed));
    FillAlertDialog();
  }

  void UpdateControls() override {
    const std::wstring sound = sound_.Read();
    Item(kPlay).Enable(!sound.empty() && sound != kVoiceMemoSound);
  }

  void OnOk() override {
    const std::wstring name = CopyWide(Item(kName).Text(), kAlertNameSize);
    if (name.empty()) return ShowError(L"No name specified!");
    const Alert* namesake = MainMapView->Alerts.Find(name);
    // Finding the edited alert itself is no clash, so an unchanged name is accepted.
    if (namesake && namesake != &EditedAlert) return ShowError(L"This alert already exist");

    EditedAlert.Set(name, sound_.Read(), threshold_.Read());
    ReadFlagBoxes(*this, kOptionBoxes, EditedAlert.AlertFlags);
    ReadFlagChoices(Combo(kDirectionList), Directions(), EditedAlert.AlertFlags);
    // Has to follow Set, because it copies the alert's new name into the points.
    RenameInPoints(EditedAlert);
    StateFlags.Set(ConfigModified);
    EndOnMap();
  }

  bool Is(AlertKind kind) const { return EditedAlert.GetKind() == kind; }

  std::span<const FlagChoice> Directions() const {
    if (Is(AlertKind::kSpeed)) return kSpeedDirections;
    return kVerticalDirections;
  }

  // Turns the stored bits into a choice that the list really offers. A single bit is shown as it
  // is. Neither or both becomes Above for speed, whose list has no entry for both, and "up or
  // down" for the other kinds.
  std::uint32_t ShownDirection() const {
    const std::uint32_t bits = EditedAlert.AlertFlags.Value() & kBothWays;
    if (bits == AlertRising || bits == AlertFalling) return bits;
    return Is(AlertKind::kSpeed) ? AlertRising : kBothWays;
  }

  void FillAlertDialog() {
    Item(kName).SetText(EditedAlert.Name);
    sound_.FillSoundCombo(EditedAlert.Sound, /*offer_voice_memo=*/Is(AlertKind::kProximity));
    // Speed and climb speed have units of their own; proximity, altitude and uneven share the
    // distance field.
    switch (EditedAlert.GetKind()) {
      case AlertKind::kSpeed: threshold_.ShowSpeedField(EditedAlert.Threshold); break;
      case AlertKind::kClimbSpeed: threshold_.ShowClimbSpeedField(EditedAlert.Threshold); break;
      default: threshold_.ShowDistanceField(EditedAlert.Threshold);
    }
    ShowFlagBoxes(*this, kOptionBoxes, EditedAlert.AlertFlags);
    ShowFlagChoices(Combo(kDirectionList), Directions(), ShownDirection());
  }

  Alert& EditedAlert;
  UnitField threshold_{*this, {kValue, kValueLess, kValueMore, kValueUnit}};
  SoundField sound_{*this, kSoundList, kPlay};
};

class AlertTypeDialogProc final : public MenuScreen {
 public:
  explicit AlertTypeDialogProc(Alert& alert) : EditedAlert(alert) {}

 private:
  // With no kind chosen there is nothing to edit, so OK counts as cancelling.
  void OnOk() override { End(kCancelled); }

  void OnCommand(int id) override {
    const auto form = std::ranges::find(kKindForms, id, &KindForm::button);
    if (form == std::end(kKindForms)) return;
    // Kind and threshold are written before the editor runs and stay in the alert when it is
    // cancelled, so a caller that gets false should discard the new alert.
    EditedAlert.SetKind(form->kind);
    EditedAlert.Threshold = form->first_threshold;
    End(EditAlert(EditedAlert) ? kOk : kCancelled);
  }

  Alert& EditedAlert;
};

}  // namespace

bool EditAlert(Alert& alert) { return RunDialog(kPortrait, AlertDialogProc(alert)) == kOk; }

bool EditNewAlert(Alert& alert) {
  return RunDialog(alert_type::kPortrait, AlertTypeDialogProc(alert)) == kOk;
}

}  // namespace wexa
