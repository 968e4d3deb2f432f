/*
 * Works the sample dialog through a UI driver, by pen and by keys, and checks what its controls
 * then hold and which events it reported. The fixture opens the dialog before a test body starts,
 * and the dialog's handler appends events and results to a record that the bodies read. Pressing
 * "More" opens a second dialog over the first with the same record, so the inner result stands
 * there while the outer dialog still runs.
 */
#include <gmock/gmock.h>

#include "platform/ui/clipboard.h"
#include "sample_dialog.h"
#include "support/ui_driver.h"

namespace wexa::sample {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// What the two nested-dialog tests must leave behind, in the field order of Values. The 2 is the
// index of "Marine" as Fill adds the units, day is false because ticking "Night" releases it, -7
// is the data of the "Sauzon" entry, and 45000 is the scroll bar's maximum. Notes typed with "\n"
// read back with "\r\n".
const Values kFilledIn{L"Café 2", L"42", L"Peaks", 2, true, false, true, -7, L"a\r\nb", 45000};

class DialogTest : public testing::Test {
 protected:
  explicit DialogTest(const ScreenOptions& options = {}) : ui(options) {
    ui.Start([this] { sample::Run(record); });
    dialog = Dialog(ui.Front());
  }

  void PressKeys(std::initializer_list<Key> keys) {
    for (const Key key : keys) ui.PressKey(key);
  }

  // For use after the inner dialog has closed by OK. One result is expected, not two, because the
  // outer Run has yet to return; its name must be untouched and the focus back on the button that
  // opened the inner one.
  void ExpectInnerDialogAccepted() {
    EXPECT_EQ(ui.Front(), dialog);
    ASSERT_THAT(record.results, ElementsAre(reinterpret_cast<DialogResult>(&record.accepted)));
    EXPECT_EQ(record.accepted, kFilledIn);
    EXPECT_EQ(ui.Text(kName), L"Old name");
    EXPECT_EQ(ui.FocusedId(), kMore);
  }

  // Declared before ui and so destroyed after it: the dialog's handler holds a reference to the
  // record while the driver runs the dialog.
  Record record;
  UiDriver ui;
  Dialog dialog;
};

class KeypadDialogTest : public DialogTest {
 protected:
  KeypadDialogTest() : DialogTest({.size = {320, 240}, .smartphone = true}) {}
};

TEST_F(DialogTest, NestedDialogIsWorkedByPen) {
  ui.Press(L"More options & tools");
  ASSERT_EQ(ui.Depth(), 2);
  ui.Type(kName, L"Café 2");
  // The field takes digits only, so the x is dropped and 42 remains.
  ui.Type(kCount, L"4x2");
  // Sorted without regard to case: by character codes "anchorages" would come last.
  EXPECT_THAT(ui.Items(kGroup), ElementsAre(L"anchorages", L"Peaks", L"Walks"));
  ui.Choose(kGroup, L"Peaks");
  ui.Choose(kUnits, L"Marine");
  ui.Tick(L"Log port");
  ui.Tick(L"Night");
  ui.PickTreeEntry(kPlaces, {L"Harbours", L"Sauzon"});
  EXPECT_THAT(ui.TreeLines(kPlaces), ElementsAre(L"Harbours", L"  brest", L"  Sauzon", L"Home"));
  ui.Type(kNotes, L"a\nb");
  const PixelRect bar = ui.Call([&] { return Dialog(ui.Front()).Item(kScroll).Rect(); });
  ui.Drag({bar.left + bar.Height() + 5, bar.Centre().y}, {bar.right, bar.Centre().y});
  // Fill also selects a unit in both dialogs, yet just the two choices made by pen are reported.
  EXPECT_THAT(record.Ids(DialogEvent::kItemChosen), ElementsAre(kGroup, kUnits));
  ui.PressTitleOk();
  ExpectInnerDialogAccepted();
}

TEST_F(KeypadDialogTest, NestedDialogIsWorkedByKeysAlone) {
  using enum Key;
  // From OK, three steps down pass Cancel and Quit and reach More, in the order of the template.
  PressKeys({kDown, kDown, kDown, kEnter});
  ASSERT_EQ(ui.Depth(), 2);
  PressKeys({kDown, kDown, kDown, kDown});
  ui.TypeKeys(L"Café 2");
  PressKeys({kDown, k4, k2, kDown});
  ui.TypeKeys(L"Peaks");
  PressKeys({kDown, kRight, kRight, kRight});        // the drop list stops at its last item
  PressKeys({kDown, kEnter, kDown, kDown, kEnter});  // "Log port", "Night"
  PressKeys({kDown, kDown, kRight, kDown, kDown});   // "Harbours" opened, down to "Sauzon"
  ui.PressKey(kRight);                               // on, with "Sauzon" chosen
  ui.TypeKeys(L"a\nb");
  PressKeys({kDown, k5, kDown, kRight, kRight});  // the read-only field takes nothing
  EXPECT_EQ(ui.Text(kShown), L"48.85 N");
  // The button without a size still takes its turn; one more step down wraps from it, the last
  // control, to OK.
  PressKeys({kDown, kEnter});
  EXPECT_EQ(record.Ids(DialogEvent::kCommand).back(), kUnseen);
  PressKeys({kDown, kEnter});
  ExpectInnerDialogAccepted();
}

TEST_F(KeypadDialogTest, TheArrowsGoThroughATreeAsItIsShownAndOnPastItsEdges) {
  using enum Key;
  struct Move {
    Key key;
    const wchar_t* chosen;
    int focused;
  };
  ui.Press(L"More options & tools");
  // Each move starts in the tree.
  for (const auto& [key, chosen, focused] : {
           Move{kUp, L"Home", kPlaces},  // with nothing chosen, from the bottom
           {kUp, L"Harbours", kPlaces},
           {kUp, L"Harbours", kNight},  // above the first entry, to the control before
           {kLeft, L"Harbours", kPlaces},
           {kRight, L"Harbours", kPlaces},  // opens it
           {kRight, L"Harbours", kNotes},   // nothing more to open: on, keeping the choice
           {kDown, L"brest", kPlaces},
           {kDown, L"Sauzon", kPlaces},
           {kLeft, L"Harbours", kPlaces},
           {kLeft, L"Harbours", kPlaces},  // closes it
           {kDown, L"Home", kPlaces},
           {kDown, L"Home", kNotes},  // below the last entry, to the control after
           {kRight, L"Home", kNotes},
       }) {
    // Tab brings the focus back without touching the tree's selection. The dialog has 18 controls,
    // so 20 presses cover a whole round, and the limit ends the loop if the tree is not reached.
    for (int presses = 0; presses < 20 && ui.FocusedId() != kPlaces; ++presses) ui.PressKey(kTab);
    ui.PressKey(key);
    EXPECT_EQ(ui.TreeSelection(kPlaces), chosen) << static_cast<int>(key) << ' ' << chosen;
    EXPECT_EQ(ui.FocusedId(), focused) << static_cast<int>(key) << ' ' << chosen;
  }
  EXPECT_THAT(ui.TreeLines(kPlaces), ElementsAre(L"Harbours", L"Home"));
}

TEST_F(DialogTest, EnterOpensAndClosesTheChosenGroupOfATreeAndPressesNothing) {
  ui.Press(L"More options & tools");
  ui.PickTreeEntry(kPlaces, {L"Harbours"});
  ui.PressKey(Key::kEnter);
  EXPECT_THAT(ui.TreeLines(kPlaces), ElementsAre(L"Harbours", L"  brest", L"  Sauzon", L"Home"));
  ui.PressKey(Key::kEnter);
  EXPECT_THAT(ui.TreeLines(kPlaces), ElementsAre(L"Harbours", L"Home"));
  // The inner dialog is still open, so Enter went to the tree and not to OK.
  EXPECT_EQ(ui.Depth(), 2);
  EXPECT_EQ(ui.TreeSelection(kPlaces), L"Harbours");
}

TEST_F(DialogTest, EscapePressesCancelWhateverItsIdButFirstClosesAList) {
  ui.Press(kUnits);
  // Down moves within the open list, and the first Escape drops that move along with the list,
  // leaving the dialog open.
  PressKeys({Key::kDown, Key::kEscape});
  EXPECT_EQ(ui.Text(kUnits), L"Metric");
  ui.PressKey(Key::kEscape);
  EXPECT_THAT(record.Ids(DialogEvent::kCommand), ElementsAre(kCancel));
  EXPECT_THAT(record.results, ElementsAre(0));
  EXPECT_FALSE(dialog.IsOpen());
  EXPECT_EQ(ui.Call([&] { return dialog.Edit(kName).Text(); }), L"");
}

TEST_F(DialogTest, SettingValuesFromCodeTellsNobody) {
  record.events.clear();
  ui.Start([&] {
    for (const int field : {kName, kNotes, kShown}) {
      dialog.Edit(field).SetText(L"abcd");
      // Selects "bc", the characters from 1 up to but not including 3, so the replacement gives
      // "a-d". Being read-only does not hold back code.
      dialog.Edit(field).Select({1, 3});
      dialog.Edit(field).ReplaceSelection(L"-");
    }
    dialog.Combo(kGroup).SetText(L"Typed");
    dialog.Combo(kGroup).Add(L"A first");
    dialog.Combo(kUnits).SetText(L"Marine");
    dialog.Check(kNight).SetChecked(true);
    dialog.Scroll(kScroll).SetPosition(44999);
    dialog.Tree(kPlaces).Clear();
  });
  EXPECT_THAT(record.events, IsEmpty());
  for (const int field : {kName, kNotes, kShown}) EXPECT_EQ(ui.Text(field), L"a-d");
  EXPECT_EQ(ui.Text(kGroup), L"Typed");
  EXPECT_EQ(ui.Text(kUnits), L"Marine");
  EXPECT_FALSE(ui.IsChecked(kDay));
}

TEST_F(DialogTest, PostedSelectionArrivesAfterTheCurrentEvent) {
  ui.Start([&] {
    const TreeView tree = dialog.Tree(kPlaces);
    // Home is posted first and Harbours selected at once, so Home wins only if the posted
    // selection runs later. Unlike the setters in the test above, both selections are reported.
    tree.PostSelect(tree.Children(TreeEntry::kNone).back());
    tree.Select(tree.FirstChild(TreeEntry::kNone));
  });
  EXPECT_EQ(ui.TreeSelection(kPlaces), L"Home");
  EXPECT_THAT(record.Ids(DialogEvent::kTreeSelected), ElementsAre(kPlaces, kPlaces));
}

TEST_F(DialogTest, FocusIsReportedOnceAndLeavesADisabledControl) {
  ui.Press(kName);
  ui.Start([&] { sample::Run(record); });
  record.events.clear();
  ui.PressKey(Key::kEscape);
  // Escape gives the focus to Cancel of the upper dialog; its return to the name field below is
  // not reported.
  EXPECT_THAT(record.Ids(DialogEvent::kFocusGained), ElementsAre(kCancel));
  ui.Start([&] { dialog.Item(kName).Enable(false); });
  ui.PressKey(Key::k7);
  EXPECT_EQ(ui.Text(kCount), L"7");
}

TEST_F(DialogTest, MenuOffersOnlyWhatTheDialogEnables) {
  EXPECT_THAT(ui.EnabledMenuItems(L"Edit"), ElementsAre(L"Paste"));
  ui.PressSoftKey(L"Edit", L"Paste");
  // One step down reaches Paste, because Copy is disabled when the menu opens.
  PressKeys({Key::kSoftLeft, Key::kDown, Key::kEnter, Key::kSoftRight});
  EXPECT_THAT(record.Ids(DialogEvent::kCommand), ElementsAre(kPaste, kPaste, kNext));
}

TEST_F(DialogTest, SelectedLinesReachTheClipboard) {
  ui.Type(kNotes, L"one\ntwo");
  EXPECT_EQ(ui.Call([&] {
    dialog.Edit(kNotes).SelectAll();
    SetClipboardText(dialog.Edit(kNotes).SelectedText());
    return ClipboardText();
  }),
            L"one\r\ntwo");
}

TEST_F(DialogTest, AFieldOfOneLineGivesNoLineBreak) {
  ui.Start([&] {
    dialog.Edit(kName).SelectAll();
    dialog.Edit(kName).ReplaceSelection(L"one\ntwo");
    dialog.Combo(kGroup).SetText(L"one\ntwo");
  });
  for (const int field : {kName, kGroup}) {
    EXPECT_EQ(ui.Call([&] { return dialog.Item(field).Text(); }), L"one two");
  }
}

TEST_F(DialogTest, LongListStaysOnTheScreenAndScrolls) {
  ui.Start([&] {
    for (int i = 0; i < 100; ++i) dialog.Combo(kUnits).Add(std::to_wstring(i));
  });
  ui.Choose(kUnits, L"99");
  EXPECT_EQ(ui.Text(kUnits), L"99");
}

TEST_F(DialogTest, LayoutSurvivesTurningTheScreenAndFaultsAreFound) {
  EXPECT_THAT(ui.LayoutFaults(), IsEmpty());
  ui.ResizeScreen({320, 300});
  EXPECT_THAT(ui.LayoutFaults(), IsEmpty());
  EXPECT_EQ(record.Ids(DialogEvent::kSize).size(), 2U);

  ui.Start([&] {
    dialog.Item(kQuit).Move(dialog.Item(kCancel).Rect());
    // Two pixels beyond the left edge and ten wide, too narrow for the caption, so this one label
    // yields two faults.
    dialog.Item(kNameLabel).Move({-2, 0, 8, 10});
  });
  EXPECT_THAT(ui.LayoutFaults(),
              ElementsAre("7 \"Cancel\" overlaps 2 \"Quit\"", "113 \"Name:\" leaves its dialog",
                          "113 \"Name:\" clips its caption"));
}

TEST_F(DialogTest, PenReachesTheDialogThroughLabelsButNotThroughControls) {
  ui.Start([&] { dialog.Item(kQuit).Enable(false); });
  for (const int id : {kQuit, kName, kNameLabel}) {
    ui.Tap(ui.Call([&] { return dialog.Item(id).Rect().Centre(); }));
  }
  // Just the tap on the label counts: the disabled button and the edit field keep theirs from the
  // dialog.
  EXPECT_EQ(record.Ids(DialogEvent::kPenDown).size(), 1U);
  EXPECT_THAT(record.Ids(DialogEvent::kCommand), IsEmpty());
}

}  // namespace
}  // namespace wexa::sample
