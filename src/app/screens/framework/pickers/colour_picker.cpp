/*
 * Lets the user choose one of 21 colour swatches and, for a line, a thickness. ChosenColour
 * carries both the input and the result: the screen reads it when it is built and writes it on OK,
 * so cancelling leaves it unchanged. RunColourPicker must set the state flag before the dialog
 * opens, because OnInit shows or hides the thickness by it. OnSize computes the geometry that
 * painting and tapping share.
 */
#include "app/screens/framework/pickers/colour_picker.h"

#include <algorithm>

#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/screens/framework/fields/choices.h"
#include "core/globals/screen_factor.h"
#include "core/globals/state_flags.h"
#include "mapview/paint/colour_table.h"
#include "resources/dialogs/colour_picker.h"

namespace wexa {
namespace {

using namespace colour_picker;

constexpr std::wstring_view kThicknesses[] = {L"1", L"2", L"3", L"4", L"5", L"6"};

constexpr int kColumns = 7;
constexpr int kRows = 3;
constexpr int kLastSwatch = kColumns * kRows - 1;

// Times ScreenFactor.
constexpr PixelPoint kFirstSwatch{22, 40};
// From one swatch to the next, gap included, so a swatch itself measures 28 - 3 = 25.
constexpr int kPitch = 28;
constexpr int kGap = 3;
constexpr int kSelectionFrame = 2;

class ColourPickerDialogProc final : public DialogScreen {
 public:
  ColourPickerDialogProc() : DialogScreen(kPreviousNextKeys) {}

 private:
  void OnInit() override {
    ShowControls(*this, {kThicknessLabel, kThicknessList},
                 StateFlags.Has(ColourPickerWithThickness));
    FillLineThicknessList();
  }

  void FillLineThicknessList() const {
    // Thicknesses count from 1 and the list's entries from 0.
    FillCombo(Combo(kThicknessList), kThicknesses, LineWidthOf(ChosenColour) - 1);
  }

  void OnSize() override {
    const PixelRect free = ArrangeDialogControls(
        *this, {.rows = {{{kThicknessLabel, 3}, {kThicknessList}}, {{kOk}, {kCancel}}}});
    // The swatches give way on a screen that is too small for them.
    origin_ = {std::min(kFirstSwatch.x * ScreenFactor, free.Width() / 10),
               std::min(kFirstSwatch.y * ScreenFactor, free.Height() / 3)};
    pitch_ = std::min({kPitch * ScreenFactor, (free.right - origin_.x) / kColumns,
                       (free.bottom - origin_.y) / kRows});
    // OnTap divides by the pitch, so it must not reach 0.
    pitch_ = std::max(pitch_, 1);
    // Centres the row. The pitch counts a gap after the last swatch too, which is added back
    // because nothing is drawn there.
    if (IsLandscapeScreen())
      origin_.x = (free.Width() - kColumns * pitch_ + kGap * ScreenFactor) / 2;
  }

  void OnPaint(Canvas& canvas) override {
    canvas.Clear(kWhite);
    PaintColourSwatches(canvas);
  }

  void PaintColourSwatches(Canvas& canvas) const {
    const int side = pitch_ - kGap * ScreenFactor;
    const int frame = kSelectionFrame * ScreenFactor;
    for (int i = 0; i <= kLastSwatch; ++i) {
      // Swatch 9 lies in column 2 of row 1.
      const PixelPoint offset{i % kColumns * pitch_, i / kColumns * pitch_};
      const PixelRect swatch = PixelRect::At(origin_ + offset, {side, side});
      // A larger black square goes under the swatch, which leaves a border of it visible. Being
      // narrower than the gap, the border does not touch the neighbours.
      if (i == selected_) canvas.Fill(swatch.Grown(frame), kBlack);
      canvas.SetBrush({ColourTable[i]});
      canvas.Rectangle(swatch);
    }
  }

  void OnTap(PixelPoint point) override {
    const int column = (point.x - origin_.x) / pitch_;
    const int row = (point.y - origin_.y) / pitch_;
    if (column >= 0 && column < kColumns && row >= 0 && row < kRows)
      Select(row * kColumns + column);
  }

  void OnStep(int step) override { Select(std::clamp(selected_ + step, 0, kLastSwatch)); }

  void OnOk() override {
    // Opened without a colour, and none has been chosen.
    if (selected_ >= kColourCount) return End(kCancelled);
    // A list without a selection gives thickness 1.
    ChosenColour = MakeColourWord(selected_, std::max(Combo(kThicknessList).Selection(), 0) + 1);
    End(kOk);
  }

  void Select(int swatch) {
    selected_ = swatch;
    Invalidate();
  }

  // Read during construction, so ChosenColour has to be set before the picker is run.
  int selected_ = ColourIndexOf(ChosenColour);
  PixelPoint origin_;
  int pitch_ = 1;
};

}  // namespace

bool RunColourPicker(ColourUse use) {
  StateFlags.Set(ColourPickerWithThickness, use == ColourUse::kLine);
  return RunDialog(kPortrait, ColourPickerDialogProc{}) == kOk;
}

}  // namespace wexa
