/*
 * Edits the general options: a set of flags, the memory budget for maps, the folder for records
 * and the period of the climb speed. Opening the dialog copies the present values into the fields;
 * OK copies them back, applies the backlight setting and marks the configuration as modified. The
 * period is handled apart, because a new one makes the averages of the track be computed again.
 */
#include "app/screens/settings/general_settings.h"

#include <algorithm>

#include "app/power/backlight.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/choices.h"
#include "app/screens/framework/fields/duration_field.h"
#include "app/screens/framework/fields/folder_field.h"
#include "core/device/adaptation.h"
#include "core/globals/options.h"
#include "core/globals/state_flags.h"
#include "core/text/format.h"
#include "core/text/numbers.h"
#include "core/text/strings.h"
#include "mapview/map_view.h"
#include "platform/ui/screen.h"
#include "resources/dialogs/general_settings.h"

namespace wexa {
namespace {

using namespace general_settings;

constexpr FlagBox kOptionBoxes[] = {
    {kTurnOffBox, TurnOffBySystem},      {kBacklightBox, BacklightBySystem},
    {kOnByKeyBox, ScreenOnByKey},        {kOnByTapBox, ScreenOnByTap},
    {kKeyboardBox, AlternativeKeyboard}, {kFileSelectionBox, ExtendedFileSelection},
    {kVoiceMemoBox, PlayVoiceMemo},      {kOldFormatBox, OldSavingFormat},
};

// Megabytes, of which 0 stands for no budget.
class MemoryBudgetField final : public SteppedField {
 public:
  MemoryBudgetField(DialogScreen& screen, const FieldIds& ids) : SteppedField(screen, ids) {}

  // Remembers the number as well as its text, so that Read has a value to fall back on when the
  // field holds no number.
  void Show(int megabytes) {
    shown_ = megabytes;
    Field().SetText(megabytes == 0 ? kNoBudget : Sprintf(L"%d", megabytes));
  }

  int Read() const {
    const std::wstring text = Field().Text();
    if (EqualsNoCase(text, kNoBudget)) return 0;
    // Unreadable text gives the number last shown, -5 gives 0 and 2000000 gives 1000000.
    return std::clamp(ScanInt(text).value_or(shown_), 0, kMostMegabytes);
  }

 private:
  static constexpr wchar_t kNoBudget[] = L"Maxi";
  static constexpr int kMostMegabytes = 1'000'000;

  // Down from 1 leads to 0, shown as Maxi, and a further step down stays there. Up from Maxi gives
  // 1.
  void Step(bool up) override { Show(std::max(Read() + (up ? 1 : -1), 0)); }

  int shown_ = 0;
};

class GeneralSettingsDialogProc final : public DialogScreen {
  void OnInit() override { FillGeneralSettingsDialog(); }

  void FillGeneralSettingsDialog() {
    ShowFlagBoxes(*this, kOptionBoxes, OptionFlags);
    if (IsSmartphone()) {
      // On a smartphone the box shows no tick and can't be given one, whatever the stored option
      // says.
      Check(kKeyboardBox).SetChecked(false);
      Check(kKeyboardBox).Enable(false);
    }
    memory_.Show(view_.Maps.MemoryBudgetMB);
    records_folder_.Show(RecordsFolder);
    period_.ShowDurationField(ClimbSpeedPeriod);
  }

  void OnOk() override {
    ReadFlagBoxes(*this, kOptionBoxes, OptionFlags);
    view_.Maps.MemoryBudgetMB = memory_.Read();
    RecordsFolder = records_folder_.Read();
    ApplyClimbSpeedPeriod();
    ApplyBacklightSetting();
    StateFlags.Set(ConfigModified);
    EndOnMap();
  }

  void ApplyClimbSpeedPeriod() {
    // A field without a number leaves the period as it was.
    if (!ScanInt(Item(kPeriod).Text())) return;
    const int seconds = std::clamp(period_.ReadDurationField(), 1, LiveFix::kMaxHistorySize);
    // An unchanged period ends here and spares the recomputation of the track.
    if (seconds == ClimbSpeedPeriod) return;

    const WaitCursor cursor;
    view_.Live.SetClimbSpeedPeriod(seconds);
    view_.RecomputeTrackAverages();
  }

  MapView& view_ = *MainMapView;
  MemoryBudgetField memory_{*this, {kMemory, kMemoryLess, kMemoryMore}};
  FolderField records_folder_{*this, kRecordsFolder, kBrowse};
  DurationField period_{*this, {kPeriod, kPeriodLess, kPeriodMore}};
};

}  // namespace

void RunGeneralSettings() { RunDialog(kPortrait, kLandscape, GeneralSettingsDialogProc{}); }

}  // namespace wexa
