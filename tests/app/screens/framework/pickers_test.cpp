/*
 * Checks the colour and icon pickers, the boxes that open them from another screen, and the flow
 * of label and value pairs. A picker starts from ChosenColour or ChosenIcon and changes it only
 * when a choice is confirmed, and its return value, kept in picked_, says whether that happened.
 * Tests set the global first, open the picker, tap by pen or press keys, then compare both.
 */
#include "app/main_window/screen_metrics.h"
#include "app/screens/framework/label_value_cells.h"
#include "app/screens/framework/sample_screen.h"
#include "app/screens/screen_fixture.h"
#include "resources/dialogs/colour_picker.h"
#include "resources/dialogs/icon_picker.h"

namespace wexa {
namespace {

using testing::ElementsAre;

// Swatches stand in rows of 7, 28 pixels apart. Index 9 is the third in the second row, at {86,
// 78}.
constexpr PixelPoint SwatchAt(int index) { return {30 + index % 7 * 28, 50 + index / 7 * 28}; }

class PickersTest : public ScreenTest {
 protected:
  void OpenColourPicker(ColourWord colour, ColourUse use) {
    ChosenColour = colour;
    Open([this, use] { picked_ = RunColourPicker(use); });
  }
  void OpenIconPicker() {
    Open([this] { picked_ = RunIconPicker(); });
  }
  // Repeats the last icon until there are that many.
  static void GrowIconsTo(int count) {
    auto& table = MainMapView->Points.Icons.PointIconTable;
    // The table must hold at least one icon to repeat, and a table longer than count is cut.
    table.resize(count, table.back());
  }

  bool picked_ = false;
};

TEST_F(PickersTest, ColourAndThicknessChangeOnlyAtOk) {
  OpenColourPicker(0x0203, ColourUse::kLine);
  // The low byte is the colour and the high byte the thickness less one: 0x0203 is colour 3 with
  // thickness 3. Below, colour 20 and thickness 6 give 0x0514.
  EXPECT_EQ(Ui().Text(colour_picker::kThicknessList), L"3");
  Ui().Tap(SwatchAt(9));
  Ui().Press(L"Cancel");
  EXPECT_EQ(ChosenColour, 0x0203);

  OpenColourPicker(0x0203, ColourUse::kLine);
  Ui().Tap(SwatchAt(20));
  // This point lies one step past the last column. It must not count as swatch 7, so colour 20
  // stays chosen.
  Ui().Tap(SwatchAt(6) + PixelPoint{28, 0});
  Ui().Choose(colour_picker::kThicknessList, L"6");
  Ui().Press(L"OK");
  EXPECT_TRUE(picked_);
  EXPECT_EQ(ChosenColour, 0x0514);

  OpenColourPicker(0x0203, ColourUse::kPoint);
  EXPECT_FALSE(Ui().IsVisible(colour_picker::kThicknessList));
  Ui().Tap(SwatchAt(8));
  Ui().Press(L"OK");
  // Without a thickness list the high byte is left as it was, and only the colour changes.
  EXPECT_EQ(ChosenColour, 0x0208);
}

TEST_F(PickersTest, NoColourNeverBecomesABrokenOne) {
  OpenColourPicker(kNoColour, ColourUse::kLine);
  // A thickness alone does not make a colour, so OK here counts as nothing picked.
  Ui().Choose(colour_picker::kThicknessList, L"2");
  Ui().Press(L"OK");
  EXPECT_FALSE(picked_);
  EXPECT_EQ(ChosenColour, kNoColour);

  OpenColourPicker(kNoColour, ColourUse::kLine);
  Ui().Tap(SwatchAt(8));
  Ui().Press(L"OK");
  EXPECT_EQ(ChosenColour, 8);
}

TEST_F(PickersTest, IconsArePagedAndPickedByATap) {
  // 8 columns of 7 fit on a page.
  GrowIconsTo(58);
  ChosenIcon = 0;
  OpenIconPicker();
  EXPECT_EQ(Ui().Text(icon_picker::kPageText), L"Page 1/2");
  EXPECT_FALSE(Ui().IsEnabled(L"<"));
  Ui().Press(L">");
  EXPECT_FALSE(Ui().IsEnabled(L">"));
  // Third column of the first row, where the second page has no icon, so the picker stays open.
  // The next tap hits the second column, icon 57, and closes the picker without OK.
  Ui().Tap({16 + 2 * 26 + 5, 45});
  ASSERT_EQ(Ui().Depth(), 1);
  Ui().Tap({16 + 26 + 5, 45});
  EXPECT_TRUE(picked_);
  EXPECT_EQ(ChosenIcon, 57);

  // Opens on the page that holds the chosen icon.
  OpenIconPicker();
  EXPECT_EQ(Ui().Text(icon_picker::kPageText), L"Page 2/2");
}

TEST_F(PickersTest, ScreenTooSmallForAnIconTakesNoTap) {
  UseDevice(kLargeDevice);
  Ui().ResizeScreen({480, 220});
  ChosenIcon = 3;
  OpenIconPicker();
  Ui().Tap({60, 90});
  Ui().Press(L"OK");
  EXPECT_FALSE(picked_);
  EXPECT_EQ(ChosenIcon, 3);
}

TEST_F(PickersTest, BoxesOpenTheirPickersByPen) {
  sample::Values values;
  ChosenColour = 1;
  Open([&] { sample::RunSample(values); });
  constexpr PixelPoint kInColourBox{8, 205};
  Ui().Tap(kInColourBox);
  Ui().Tap(SwatchAt(12));
  Ui().Press(L"OK");
  // Taps are given within the dialog but the screenshot covers the whole screen, so the window's
  // corner has to be added.
  const PixelPoint on_screen = kInColourBox + Ui().Front().ScreenRect().TopLeft();
  EXPECT_EQ(Ui().Screenshot().At(on_screen), ToPixel({0, 0, 255}));

  Ui().Tap({55, 210});
  EXPECT_EQ(Ui().Title(), L"Select a picture");
  Ui().Press(L"Cancel");
  // The cancelled icon picker reports no change, so only the colour box is listed.
  EXPECT_THAT(values.changes, ElementsAre(kColourBox));
  Ui().Press(L"Cancel");
}

TEST_F(PickersTest, KeypadAloneReachesBothPickers) {
  UseDevice(kSmartphoneDevice);
  sample::Values values;
  ChosenColour = 19;
  ChosenIcon = 0;
  Open([&] { sample::RunSample(values); });
  while (Ui().FocusedId() != kColourBox) Ui().PressKey(Key::kTab);
  Ui().PressKey(Key::kEnter);
  Ui().PressSoftKey(L"Next");
  // Colour 20 is the last, so the second step from 19 goes no further.
  Ui().PressSoftKey(L"Next");
  Ui().PressKey(Key::kEnter);
  EXPECT_EQ(ChosenColour, 20);

  Ui().PressKey(Key::kDown);
  Ui().PressKey(Key::kEnter);
  // Icon 0 is the first, and "Previous" must stay there. If it went round to the last icon, "Next"
  // would end at 0 and not at 1.
  Ui().PressSoftKey(L"Previous");
  Ui().PressSoftKey(L"Next");
  Ui().PressKey(Key::kEnter);
  EXPECT_EQ(ChosenIcon, 1);
  Ui().PressKey(Key::kEscape);
}

TEST(LabelValueCells, FlowAlongTheRowUnlessTheScreenIsNarrow) {
  Bitmap picture({240, 60});
  Canvas canvas(picture);
  CellPosition wide;
  CellPosition narrow;
  // Each call moves the position on by one pair. Two pairs fit across 240 pixels, so three end in
  // column 1 of row 1. At 20 cells a row takes one pair, so they end at the start of row 3.
  for (int i = 0; i < 3; ++i) {
    DrawLabelValuePair(canvas, 240, wide, L"Alt:", L"12m", kBlack);
    DrawLabelValuePair(canvas, 20 * FontCellWidth, narrow, L"Alt:", L"12m", kBlack);
  }
  EXPECT_THAT(wide, testing::FieldsAre(1, 1));
  EXPECT_THAT(narrow, testing::FieldsAre(0, 3));
}

}  // namespace
}  // namespace wexa
