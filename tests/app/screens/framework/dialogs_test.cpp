/*
 * Checks the dialog framework itself: how a dialog is opened and ended, which template and fonts
 * it gets, how its controls are laid out, and how refresh, soft keys and the on-screen keyboard
 * behave. OpenMenu and OpenSample start a dialog and leave it running for the test to work through
 * Ui(). Results reach result_ only when the dialog returns, so tests end it before they look
 * there. KeyboardTest builds on the same fixture to tap single keys by their computed place.
 */
#include "app/main_window/screen_metrics.h"
#include "app/screens/framework/arrange.h"
#include "app/screens/framework/keyboard/keyboard.h"
#include "app/screens/framework/menu_screen.h"
#include "app/screens/framework/sample_screen.h"
#include "app/screens/framework/wait_for_fix.h"
#include "app/screens/screen_fixture.h"
#include "core/globals/options.h"
#include "core/globals/state_flags.h"
#include "core/globals/windows.h"
#include "platform/ui/screen.h"
#include "resources/dialogs/keyboard.h"

namespace wexa {
namespace {

using namespace sample;
using testing::ElementsAre;

enum : int { kSampleButton = 20, kNeverButton };

// Both menu templates share these controls, so a test tells them apart by title.
constexpr auto kMenuControls = form::Controls({
    form::Button(kSampleButton, L"Sample"),
    form::Button(kNeverButton, L"Never"),
    form::BackButton(),
});
constexpr DialogTemplate kMenu{901, L"Tall menu", 138, 142, kMenuControls};
constexpr DialogTemplate kWideMenu{902, L"Wide menu", 182, 110, kMenuControls};

constexpr MenuButton kMenuButtons[] = {
    {kSampleButton,
     [] {
       // What the nested sample stores is dropped with this local. The menu tests look only at how
       // the sample ends.
       Values values;
       RunSample(values);
     }},
    {.id = kNeverButton, .action = [] {}, .enabled = [] { return false; }},
};

class DialogsTest : public ScreenTest {
 protected:
  // Both templates are handed over, and the shape of the screen at opening decides which one is
  // used.
  void OpenMenu() {
    Open([this] { result_ = RunDialog(kMenu, kWideMenu, MenuScreen(kMenuButtons)); });
  }
  void OpenSample() {
    Open([this] { result_ = RunSample(values_); });
  }
  // CurrentDialogWindow is looked up at the time of the call, so the id is sought in the dialog
  // now on top. TapKey needs this to measure the keyboard rather than the sample below it.
  PixelRect PlaceOf(int id) {
    return Ui().Call([id] { return Dialog(CurrentDialogWindow).Item(id).Rect(); });
  }

  // The open sample screen keeps a reference to this, so it has to live in the fixture and not in
  // a local of OpenSample.
  Values values_;
  // Starts at -1, which counts as true, so EXPECT_FALSE(result_) can pass only after a dialog has
  // returned.
  DialogResult result_ = -1;
};

TEST_F(DialogsTest, MenuStaysOpenUntilAScreenEndsOnTheMap) {
  OpenMenu();
  // Kept to prove that CurrentDialogWindow goes back to this very menu when the nested sample is
  // cancelled.
  const Window menu = Ui().Front();
  EXPECT_FALSE(Ui().IsEnabled(L"Never"));

  Ui().Press(L"Sample");
  Ui().Press(L"Cancel");
  EXPECT_EQ(Ui().Title(), L"Tall menu");
  EXPECT_TRUE(StateFlags.Has(DialogOpen));
  EXPECT_EQ(CurrentDialogWindow, menu);

  Ui().Press(L"Sample");
  // The sample's OK ends on the map, which closes the menu beneath as well. The menu then returns
  // the id of the button pressed, not kOk.
  Ui().Press(L"OK");
  EXPECT_EQ(Ui().Depth(), 0);
  EXPECT_EQ(result_, kSampleButton);
  EXPECT_FALSE(StateFlags.Has(DialogOpen));
  EXPECT_EQ(CurrentDialogWindow, MainWindow);
}

TEST_F(DialogsTest, TurningTheScreenChangesTheNextTemplate) {
  // The size is changed before opening because the template is chosen at that moment.
  Ui().ResizeScreen({320, 240});
  OpenMenu();
  EXPECT_EQ(Ui().Title(), L"Wide menu");
}

TEST_F(DialogsTest, FontsFollowTheScreenButStayLegible) {
  EXPECT_EQ(NormalFont, (Font{6, 14}));
  // On this device SmallFont is the larger of the two, whatever its name says.
  EXPECT_EQ(SmallFont, (Font{8, 21}));
  UseDevice(kSmartphoneDevice);
  EXPECT_EQ(NormalFont, (Font{4, 11}));
}

TEST_F(DialogsTest, ArmedDriftAlarmOpensTheQuickMenuAndCancels) {
  // With the alarm armed, asking for the sample brings up the quick menu in its place, and leaving
  // that counts as a cancelled sample.
  View().ViewState.Set(ViewDriftAlarm);
  OpenSample();
  EXPECT_EQ(Ui().Title(), L"Menu");
  Ui().Press(L"Back");
  EXPECT_EQ(Ui().Depth(), 0);
  EXPECT_EQ(result_, kCancelled);
}

TEST_F(DialogsTest, WaitForAFixIsOfferedOnlyBeforeTheFirst) {
  Open([this] { result_ = ConfirmWaitForFix(); });
  EXPECT_EQ(Ui().BoxText(), L"Function not available without a fix!\nDo you want to wait until?");
  Ui().Press(L"No");
  EXPECT_EQ(Ui().Depth(), 0);
  EXPECT_FALSE(result_);

  Open([this] {
    // The position is set in the same call, just before the question, so no box appears and the
    // answer is true at once.
    View().GpsPoint().SetLatLon(48.5, 2.25);
    result_ = ConfirmWaitForFix();
  });
  EXPECT_EQ(Ui().Depth(), 0);
  EXPECT_TRUE(result_);
}

TEST_F(DialogsTest, GridAddsColumnsUntilRowsAreHighEnough) {
  OpenMenu();
  // Three buttons in one column get 56 pixels each here, so the last one starts at 2 * 56 = 112.
  EXPECT_EQ(PlaceOf(kOk), (PixelRect{0, 112, 240, 168}));

  // With 100 pixels left, three rows are too low and two are not.
  const int top = Ui().Front().ClientRect().bottom - 101;
  Ui().Call([top] {
    LayoutButtonGrid(Dialog(CurrentDialogWindow), top,
                     std::array{+kSampleButton, +kNeverButton, kOk});
  });
  EXPECT_EQ(PlaceOf(kNeverButton), (PixelRect{120, top, 240, top + 50}));
  // Two columns of 120 hold the first two buttons. The third is alone in its row and takes the
  // full width of 240.
  EXPECT_EQ(PlaceOf(kOk), (PixelRect{0, top + 50, 240, top + 100}));
}

TEST_F(DialogsTest, RowsShareTheirStripByWeight) {
  OpenSample();
  const int bottom = Ui().Front().ClientRect().bottom - 2;
  const auto arrange = [this](bool at_right) {
    Ui().Call([at_right] {
      ArrangeDialogControls(Dialog(CurrentDialogWindow),
                            {.title = kName,
                             .main = kFolder,
                             .rows = {{{kOk, 3}, {kCancel}, {kPlay, 0}}, {{kBrowse, 1, 3}}},
                             .rows_at_right = at_right});
    });
  };

  arrange(false);
  EXPECT_EQ(PlaceOf(kFolder), (PixelRect{0, 18, 239, bottom - 72}));
  // The row is 238 wide and shared 3 to 1, so kCancel starts at 238 * 3 / 4 = 178, rounded down.
  // kPlay has weight 0 and lands on the same place as its neighbour.
  EXPECT_EQ(PlaceOf(kCancel), (PixelRect{178, bottom - 72, 238, bottom - 49}));
  EXPECT_EQ(PlaceOf(kPlay), PlaceOf(kCancel));
  EXPECT_EQ(PlaceOf(kBrowse), (PixelRect{0, bottom - 49, 238, bottom - 1}));

  arrange(true);
  EXPECT_EQ(PlaceOf(kFolder), (PixelRect{0, 18, 139, bottom}));
  // At the right the strip runs from 139 to 238, 99 wide, and kOk gets 99 * 3 / 4 = 74 of it. The
  // first row takes a third of the height here, as it does at the bottom.
  EXPECT_EQ(PlaceOf(kOk), (PixelRect{139, 0, 213, (bottom - 1) / 3}));
}

TEST_F(DialogsTest, RefreshRepeatsUntilTheScreenEnds) {
  class Countdown final : public DialogScreen {
    // Started once only, so reaching zero from three proves that the refresh repeats by itself.
    void OnInit() override { StartRefresh(1); }
    void OnRefresh() override {
      if (--left_ == 0) End(kOk);
    }
    int left_ = 3;
  };
  Open([] { RunDialog(kMenu, Countdown{}); });
  // The end comes from the timer and not from a key, so the test has to wait for it.
  Ui().WaitUntil([this] { return Ui().Depth() == 0; });
}

// A step changes the selection and nothing else, unless the screen asks to hear of it.
TEST_F(DialogsTest, SmartphoneSoftKeysStepTheFocusedList) {
  UseDevice(kSmartphoneDevice);
  OpenSample();
  while (Ui().FocusedId() != kUnitsList) Ui().PressKey(Key::kTab);
  EXPECT_THAT(Ui().SoftKeys(), ElementsAre(L"Previous", L"Next"));

  Ui().PressKey(Key::kSoftLeft);
  EXPECT_EQ(Ui().Text(kUnitsList), L"Metric");
  // Two steps reach "Marine" from "Metric", and the third shows that the list stops at its end
  // instead of starting over. The left key above checks the other end.
  for (int i = 0; i < 3; ++i) Ui().PressKey(Key::kSoftRight);
  EXPECT_EQ(Ui().Text(kUnitsList), L"Marine");
  EXPECT_THAT(values_.changes, testing::IsEmpty());

  Ui().PressKey(Key::kTab);
  // Away from the list the labels turn blank, but this screen keeps its two keys.
  EXPECT_THAT(Ui().SoftKeys(), ElementsAre(L" ", L" "));
}

// A screen without soft keys has the whole screen below the title bar. A list's "Previous" and
// "Next" lie over its bottom while they last, and leave its controls where they are.
TEST_F(DialogsTest, OnASmartphoneOnlyScreensWithSoftKeysGiveThemRoom) {
  // Borrows the sample's template but fills just the units list, which is enough to bring up the
  // list's soft keys.
  class KeyLess final : public DialogScreen {
   public:
    KeyLess() : DialogScreen(kNoSoftKeys) {}

   private:
    void OnInit() override { Combo(kUnitsList).Add(L"Metric"); }
  };
  UseDevice(kSmartphoneDevice);
  const int bottom = 220;
  OpenSample();
  EXPECT_EQ(Ui().Front().ScreenRect().bottom, bottom - SoftKeyBarHeight());
  Ui().Press(L"Cancel");

  Open([] { RunDialog(kPortrait, KeyLess{}); });
  EXPECT_EQ(Ui().Front().ScreenRect().bottom, bottom);
  EXPECT_THAT(Ui().SoftKeys(), testing::IsEmpty());
  // Measured before the list gets the focus, to compare with its place once the soft keys are
  // shown.
  const PixelRect cancel = PlaceOf(kCancel);
  while (Ui().FocusedId() != kUnitsList) Ui().PressKey(Key::kTab);
  EXPECT_THAT(Ui().SoftKeys(), ElementsAre(L"Previous", L"Next"));
  EXPECT_EQ(Ui().Front().ScreenRect().bottom, bottom);
  EXPECT_EQ(PlaceOf(kCancel), cancel);
  EXPECT_FALSE(Ui().IsListOpen());  // the focus alone opens no list
  Ui().PressKey(Key::kEscape);
  EXPECT_EQ(Ui().Depth(), 0);
}

class KeyboardTest : public DialogsTest {
 protected:
  // Works out the key's place with the same layout function, given the space between the text box
  // and the OK button. The page must be the one on show and must contain the character, since find
  // would otherwise give an index outside the layout.
  void TapKey(KeyboardPage page, wchar_t character) {
    const PixelRect area{0, PlaceOf(keyboard::kTextBox).bottom + 1, 240, PlaceOf(kOk).top};
    const std::wstring_view keys = PageOf(page).keys;
    Ui().Tap(
        LayoutKeyboardKeys(area, static_cast<int>(keys.size()))[keys.find(character)].Centre());
  }
};

TEST_F(KeyboardTest, OpensOnceForEachArrivalOfTheFocus) {
  using enum KeyboardPage;
  OptionFlags.Set(AlternativeKeyboard);
  OpenSample();
  ASSERT_EQ(Ui().Title(), L"Sample");

  Ui().Press(kName);
  ASSERT_EQ(Ui().Title(), L"Keyboard");
  // The name is still empty here, so this checks that deleting from nothing does no harm. The keys
  // then give A, x, delete, b and &, hence "Ab&".
  Ui().Press(L"<-");
  TapKey(kCapitals, L'A');
  Ui().Press(L"abc");
  TapKey(kSmallLetters, L'x');
  Ui().Press(L"<-");
  TapKey(kSmallLetters, L'b');
  Ui().Press(L"123");
  EXPECT_EQ(Ui().Text(keyboard::kLettersButton), L"abc");
  Ui().Press(L"é$:");
  TapKey(kSymbols, L'&');
  Ui().Press(L"OK");
  // The focus returns to the name field, and the keyboard must not open again because of it.
  EXPECT_EQ(Ui().Title(), L"Sample");
  EXPECT_EQ(Ui().Text(kName), L"Ab&");

  Ui().Press(kLatitudeField);
  const std::wstring latitude = Ui().Text(keyboard::kTextBox);
  // The latitude field starts on the digits page, so no page button is pressed first. The digit
  // goes to the end of the text.
  TapKey(kDigits, L'7');
  EXPECT_EQ(Ui().Text(keyboard::kTextBox), latitude + L"7");
  Ui().Press(L"Cancel");
  EXPECT_EQ(Ui().Text(kLatitudeField), latitude);

  Ui().Choose(kUnitsList, L"Marine");
  EXPECT_EQ(Ui().Title(), L"Sample");
}

}  // namespace
}  // namespace wexa
