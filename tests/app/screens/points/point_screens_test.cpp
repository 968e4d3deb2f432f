/*
 * Drives the point editor, its alert and comment dialogs and the points list, and compares the
 * stored points and memo files with what was typed or chosen. Points are put into the view on the
 * UI thread, and the tests keep the pointer to the listed point to look at it once the dialogs are
 * closed. Changes made in the alert and comment dialogs reach the point when the editor itself is
 * accepted too, which is why many tests end with two presses of OK.
 */
#include <gmock/gmock.h>

#include "app/screens/points/point_editor.h"
#include "app/screens/points/points_list.h"
#include "app/screens/screen_fixture.h"
#include "core/files/buffered_file.h"
#include "resources/dialogs/file_select.h"
#include "resources/dialogs/point_alert.h"
#include "resources/dialogs/point_editor.h"
#include "resources/dialogs/points_list.h"

namespace wexa {
namespace {

using namespace point_editor;
using testing::ElementsAre;
using testing::HasSubstr;

// The memo of the first point listed in a test, as the import further down shows.
constexpr std::wstring_view kFirstMemo = L"\\My Documents\\WexaGPSRecords\\00001.wav";

class PointScreens : public ScreenTest {
 protected:
  // Adds the point even if an equal one is listed, which the test of the formats relies on when it
  // lists the same point again and again. The pointer returned is to the point held by the view.
  Point* List(const Point& point) {
    return Ui().Call([&] { return View().MergePoint(point, MergeMode::kAlwaysAdd); });
  }

  Point* OpenEditor() {
    Point* point = List({L"Hut", L"", 45, 6});
    Open([point] { EditListedPoint(*point); });
    return point;
  }

  // Every stored value, to the last bit.
  std::string Record(const Point& point) {
    BufferedFile file;
    EXPECT_TRUE(file.Open(L"\\Temp\\record", BufferedFile::kWriteBinary));
    point.WriteRecord(file);
    EXPECT_TRUE(file.Close());
    return Files().Read(L"\\Temp\\record");
  }

  void ImportMemo(const TreePath& path) {
    Ui().PressSoftKey(L"Voice memo", L"Import");
    Ui().PickTreeEntry(file_select::kTree, path);
    Ui().Press(L"OK");
  }
};

TEST_F(PointScreens, CancelDeletesOnlyTheMemoOfANewPoint) {
  // The first Cancel leaves the alert dialog, the second the editor. Going to the alert and back
  // with text in the fields, "x" that is no position or "12" that is one, must not change whether
  // the memo is deleted.
  const auto visit_alert_and_cancel = [&](std::wstring_view position) {
    Ui().Type(kLatitudeField, position);
    Ui().Type(kLongitudeField, position);
    Ui().Press(kAlertButton);
    Ui().Press(L"Cancel");
    Ui().Press(L"Cancel");
  };
  Files().Write(kFirstMemo, "memo");
  OpenEditor();
  visit_alert_and_cancel(L"x");
  EXPECT_TRUE(Files().Exists(kFirstMemo));

  const std::wstring second_memo = L"\\My Documents\\WexaGPSRecords\\00002.wav";
  Open([] { EditNewPoint({}); });
  EXPECT_EQ(Ui().Text(kTitle), L"Add a point (2)");
  // Written while the editor is open, as a memo recorded during the edit would be. The draft had
  // no position when it was opened, so Cancel removes the file.
  Files().Write(second_memo, "memo");
  visit_alert_and_cancel(L"12");
  EXPECT_FALSE(Files().Exists(second_memo));

  const std::wstring third_memo = L"\\My Documents\\WexaGPSRecords\\00003.wav";
  Open([] { EditNewPoint({L"Here", L"", 45, 6}); });
  Files().Write(third_memo, "memo");
  visit_alert_and_cancel(L"x");
  EXPECT_TRUE(Files().Exists(third_memo)) << "the draft came with a position";
}

TEST_F(PointScreens, AMemoIsImportedExportedAndDeleted) {
  Files().Write(L"\\hello.wav", "hello");
  OpenEditor();
  EXPECT_THAT(Ui().EnabledMenuItems(L"Voice memo"), ElementsAre(L"Import"));
  ImportMemo({L"\\", L"hello.wav"});
  // Here the source is the memo itself. A copy that emptied its target first would lose the sound,
  // so the file has to be found unchanged.
  ImportMemo({L"\\", L"My Documents", L"WexaGPSRecords", L"00001.wav"});
  EXPECT_EQ(Files().Read(kFirstMemo), "hello");

  Ui().PressSoftKey(L"Voice memo", L"Export");
  // The name is given without an extension, and the export adds ".wav".
  Ui().ChooseFile(L"\\copy");
  EXPECT_EQ(Files().Read(L"\\copy.wav"), "hello");
  {
    // Under this limit the five bytes of "hello" cannot be written. The import must fail without
    // harming the memo that is already there. The limit ends with the block, before the files are
    // looked at again.
    const FileSizeLimit full_disk(2);
    ImportMemo({L"\\", L"copy.wav"});
  }
  EXPECT_EQ(Ui().Title(), L"Error!");
  Ui().Press(L"OK");
  EXPECT_EQ(Files().Read(kFirstMemo), "hello");

  Ui().PressSoftKey(L"Voice memo", L"Delete");
  Ui().Press(L"Yes");
  EXPECT_FALSE(Files().Exists(kFirstMemo));
}

TEST_F(PointScreens, ACommentComesFromAFileAndAFailedSaveIsShown) {
  Files().Write(L"\\note.txt", "one\ntwo");
  const Point* point = OpenEditor();
  Ui().Press(kComment);
  Ui().PressSoftKey(L"File", L"Load");
  Ui().ChooseFile(L"\\note.txt");
  Ui().PressSoftKey(L"Edit", L"Select all");
  Ui().PressSoftKey(L"Edit", L"Cut");
  // With the text cut there is nothing to select, cut or copy, and the clipboard has something to
  // paste.
  EXPECT_THAT(Ui().EnabledMenuItems(L"Edit"), ElementsAre(L"Paste"));
  Ui().PressSoftKey(L"Edit", L"Paste");

  Ui().PressSoftKey(L"File", L"Save");
  Ui().ChooseFile(L"\\saved");
  // The file loaded had a bare line feed; the text goes through the edit field and comes out with
  // a carriage return before it.
  EXPECT_EQ(Files().Read(L"\\saved.txt"), "one\r\ntwo");
  {
    // The failed save must be reported and must leave the comment open with its text, which is
    // then accepted and stored.
    const FileSizeLimit full_disk(2);
    Ui().PressSoftKey(L"File", L"Save");
    Ui().ChooseFile(L"\\other");
  }
  EXPECT_EQ(Ui().Title(), L"Error!");
  Ui().Press(L"OK");
  // This takes the comment back to the editor, and the next OK stores it in the point.
  Ui().PressSoftKey(L"File", L"OK");
  Ui().Press(L"OK");
  EXPECT_EQ(point->Comment, L"one\r\ntwo");
}

TEST_F(PointScreens, TheAlertsCourseWrapsAndAnEmptyFieldKeepsItsValue) {
  using namespace point_alert;
  Ui().Call([&] {
    Alert alert;
    alert.Name = L"Near";
    View().AddOrUpdateAlert(alert);
  });
  const Point* point = OpenEditor();
  Ui().Press(kAlertButton);
  // A course condition means nothing without an alert, so the box stays disabled until one is
  // chosen.
  EXPECT_FALSE(Ui().IsEnabled(kIfCourse));
  Ui().Choose(point_alert::kAlertList, L"Near");
  Ui().Tick(kIfCourse);
  // 723 is two full turns and 3 degrees. Five less is -2, which is shown as 358.
  Ui().Type(kCourse, L"723");
  Ui().Press(kCourseLess);
  EXPECT_EQ(Ui().Text(kCourse), L"358");
  // There is no track to take a course from, and the message must leave the 358 in the field.
  Ui().Press(kFromTrack);
  EXPECT_THAT(Ui().BoxText(), HasSubstr(L"Unable to find"));
  Ui().Press(L"OK");
  // An empty field is not read as 0; the point gets the 358 that was there.
  Ui().Type(kCourse, L"");
  Ui().Press(L"OK");
  EXPECT_EQ(Ui().Text(kAlertButton), L"Near");
  Ui().Press(L"OK");
  EXPECT_EQ(point->AlertCourse, 358);
  EXPECT_TRUE(point->Flags.Has(PointAlertIfCourse));
}

TEST_F(PointScreens, NoneDetachesTheAlertEvenWhenAnAlertIsCalledSo) {
  Ui().Call([&] {
    // One alert bears the same name as the list's entry for no alert.
    for (const wchar_t* name : {L"None", L"Near"}) {
      Alert alert;
      alert.Name = name;
      View().AddOrUpdateAlert(alert);
    }
  });
  const Point* point = OpenEditor();
  // "Near" goes first so that there is an alert to detach when "None" is chosen.
  for (const wchar_t* choice : {L"Near", L"None"}) {
    Ui().Press(kAlertButton);
    Ui().Choose(point_alert::kAlertList, choice);
    Ui().Press(L"OK");
  }
  Ui().Press(L"OK");
  EXPECT_EQ(point->AttachedAlert, nullptr);
  EXPECT_EQ(point->AlertName, L"");
}

// Whatever the precision shown, what the user leaves alone comes back as it was.
TEST_F(PointScreens, ARenamedPointKeepsEveryOtherStoredValueInEveryFormat) {
  using enum CoordinateFormat;
  // The position has more digits than a coordinate field shows, so one that was read back from its
  // text would no longer give the same record.
  Point original(L"Hut", L"Alps", 45.5134747312345, -6.9876543210987);
  original.SetComment(L"by the lake");
  original.SetIconName(L"Flag");
  original.ColourIndex = 5;
  original.AlertSpeed = 12.345f;
  for (const CoordinateFormat format : {kDegrees, kDegreesMinutes, kDegreesMinutesSeconds, kUtm}) {
    SCOPED_TRACE(static_cast<int>(format));
    Point* point = List(original);
    // Taken before the editor opens, as the record to come back to.
    const std::string before = Record(*point);
    Ui().Call([&] { View().SetCoordinateFormat(format); });
    Open([point] { EditListedPoint(*point); });
    Ui().Type(kName, L"Refuge");
    Ui().Press(L"OK");
    EXPECT_EQ(point->Name, L"Refuge");
    // The name is the one intended change. With it undone, the whole record can be compared
    // instead of one field after the other.
    point->Name = L"Hut";
    EXPECT_EQ(Record(*point), before);
  }

  // A field that is typed in is read; its neighbour keeps its own value.
  Ui().Call([&] { View().SetCoordinateFormat(kDegrees); });
  Point* point = List(original);
  Open([point] { EditListedPoint(*point); });
  Ui().Type(kLatitudeField, L"45.5N");
  Ui().Press(L"OK");
  EXPECT_EQ(point->Latitude, 45.5);
  EXPECT_EQ(point->Longitude, original.Longitude);
}

TEST_F(PointScreens, AChosenGroupLendsItsStyle) {
  Point model(L"Lake", L"Lakes", 46, 7);
  model.SetIconName(L"Water");
  model.SetDisplayMode(PointDisplayMode::kSecondary);
  // The editor takes the style from a point of the group, so one has to be listed before the group
  // is chosen.
  List(model);
  const Point* point = OpenEditor();
  Ui().Choose(kGroup, L"Lakes");
  Ui().Press(L"OK");
  EXPECT_EQ(point->IconName, L"Water");
  EXPECT_EQ(point->GetDisplayMode(), PointDisplayMode::kSecondary);
}

TEST_F(PointScreens, TheListReordersAGroupAndSurvivesRemovals) {
  using points_list::kTree;
  List({L"Far", L"G", 2, 2});
  List({L"Near", L"G", 1, 1});
  List({L"Stray", L"G", 3, 3});
  Open(RunPointsListDialog);
  // With nothing selected the button is hidden and cannot be pressed, so its command is sent
  // straight to the dialog, which has to ignore it.
  Ui().Call([list = Ui().Front()] {
    list.Send({.kind = DialogEvent::kCommand, .id = points_list::kShow});
  });
  ASSERT_EQ(Ui().Title(), L"List of points") << "nothing is selected";
  EXPECT_FALSE(Ui().IsVisible(points_list::kShow));

  Ui().PickTreeEntry(kTree, {L"G", L"Stray"});
  Ui().Press(L"Upd.");
  // Without a group name the point moves out of "G" to the top level of the tree.
  Ui().Type(kGroup, L"");
  Ui().Press(L"OK");
  EXPECT_THAT(Ui().TreeLines(kTree), ElementsAre(L"G", L"  Far", L"  Near", L"Stray"));
  Ui().PickTreeEntry(kTree, {L"G"});
  // "Far" and "Near" are already in alphabetical order, so the button turns the group round.
  Ui().Press(L"Alpha");
  EXPECT_THAT(Ui().TreeLines(kTree), ElementsAre(L"G", L"  Near", L"  Far", L"Stray"));

  Ui().PickTreeEntry(kTree, {L"G", L"Near"});
  // "Upd." opens the editor, and "Suppr." is the button there; the point is deleted under the list
  // that opened it. The list's own button is "Supp.".
  for (const auto* button : {L"Upd.", L"Suppr.", L"Yes"}) Ui().Press(button);
  EXPECT_THAT(Ui().TreeLines(kTree), ElementsAre(L"G", L"  Far", L"Stray"));
  Ui().PickTreeEntry(kTree, {L"G"});
  // Deleting the group takes its last point along, and the point without a group stays.
  for (const auto* button : {L"Supp.", L"Yes"}) Ui().Press(button);
  EXPECT_THAT(Ui().TreeLines(kTree), ElementsAre(L"Stray"));
  EXPECT_FALSE(Ui().IsEnabled(L"Upd."));
}

TEST_F(PointScreens, TabFollowsTheButtonsWhereverTheScreenPutsThem) {
  using namespace points_list;
  List({L"Hut", L"", 45, 6});
  for (const PixelSize screen : {PixelSize{240, 320}, PixelSize{320, 240}}) {
    // Resized before the list opens, because the layout follows the shape of the screen: buttons
    // below on an upright one, at the right on a wide one.
    Ui().ResizeScreen(screen);
    Open(RunPointsListDialog);
    Ui().PickTreeEntry(kTree, {L"Hut"});
    std::vector<int> visited;
    for (int presses = 0; presses < 6; ++presses) {
      // The focus is noted before Tab is pressed, so the first entry is the tree and six rounds
      // cover the six controls once.
      visited.push_back(Ui().FocusedId());
      Ui().PressKey(Key::kTab);
    }
    const std::vector<int> buttons_at_right = {kTree, kShow, kNew, kDelete, kUpdate, kOk};
    const std::vector<int> buttons_below = {kTree, kOk, kShow, kNew, kDelete, kUpdate};
    EXPECT_EQ(visited, screen.width > screen.height ? buttons_at_right : buttons_below);
    Ui().Press(L"Back");
  }
}

}  // namespace
}  // namespace wexa
