/*
 * Checks the choosers for opening and saving a file and for picking a folder, both through the
 * device's own dialog and through the tree that ExtendedFileSelection switches on. PathBuffer
 * carries the proposed name into the save chooser and the chosen path out of either file chooser,
 * and it is empty after a cancel. The fixture writes a few files into folder_ first, so that tests
 * can look at filtering, replacing and sorting.
 */
#include "app/screens/framework/files/file_choosers.h"

#include "app/screens/screen_fixture.h"
#include "app/storage/path_buffer.h"
#include "core/globals/options.h"
#include "resources/dialogs/file_select.h"

namespace wexa {
namespace {

using namespace file_select;
using testing::Contains;
using testing::Not;

constexpr FileType kTrackFile{L"Track file", L"*.wgt"};
constexpr std::wstring_view kReplaceQuestion =
    L"File exists - do you want to replace the existing file?";

class FileChoosersTest : public ScreenTest {
 protected:
  FileChoosersTest() {
    // The names are picked for their edges: an extension in capitals, a second dot in the name,
    // and one file that does not match the pattern.
    for (const wchar_t* name : {L"walk.wgt", L"RIDE.WGT", L"a.old.wgt", L"notes.txt"}) {
      Files().Write(folder_ + L"\\" + name, "data");
    }
  }

  void OpenSaveChooser(std::wstring_view proposed) {
    // Has to be set before the chooser opens, which takes its proposal from here and later writes
    // its result over it.
    PathBuffer = proposed;
    Open([this] { chosen_ = ChooseSaveFile(kTrackFile, folder_, L".wgt"); });
  }
  void OpenOpenChooser() {
    Open([this] { chosen_ = ChooseOpenFile(kTrackFile, folder_); });
  }

  // The choosers start in this folder, and a successful choice changes it to the folder of the
  // chosen file.
  std::wstring folder_ = L"\\Card\\Tracks";
  bool chosen_ = false;
  std::optional<std::wstring> picked_folder_;
};

TEST_F(FileChoosersTest, DeviceDialogAsksAboutTheFinalName) {
  OpenSaveChooser(L"new");
  // "walk.txt" does not exist, but its extension is replaced first, and "walk.wgt" does. The
  // question therefore concerns the name that would really be written.
  Ui().ChooseFile(L"\\Card\\Tracks\\walk.txt");
  EXPECT_EQ(Ui().BoxText(), kReplaceQuestion);
  Ui().Press(L"No");
  EXPECT_FALSE(chosen_);
  EXPECT_EQ(PathBuffer, L"");

  OpenSaveChooser(L"new");
  Ui().ChooseFile(L"\\Card\\walk");
  EXPECT_TRUE(chosen_);
  EXPECT_EQ(PathBuffer, L"\\Card\\walk.wgt");
  // The folder follows the choice, so the next chooser starts there.
  EXPECT_EQ(folder_, L"\\Card");

  OpenOpenChooser();
  Ui().PressKey(Key::kEscape);
  EXPECT_FALSE(chosen_);
  EXPECT_EQ(PathBuffer, L"");
  EXPECT_FALSE(OptionFlags.Has(ExtendedFileSelection));
}

TEST_F(FileChoosersTest, TreeOffersMatchingFilesAndListsAFolderAtEachOpening) {
  OptionFlags.Set(ExtendedFileSelection);
  OpenOpenChooser();
  EXPECT_THAT(Ui().TreeLines(kTree), Not(Contains(L"      notes.txt")));
  EXPECT_FALSE(Ui().IsEnabled(L"OK"));
  // OK is disabled while no file is selected, and the button in the title must not offer a way
  // round that.
  Ui().PressTitleOk();
  ASSERT_EQ(Ui().Depth(), 1);

  // Written while the tree is already open. Closing and opening the folder reads it again, so the
  // new file appears.
  Files().Write(L"\\Card\\Tracks\\late.wgt", "");
  for (int i = 0; i < 2; ++i) Ui().ToggleTreeEntry(kTree, {L"\\", L"Card", L"Tracks"});
  EXPECT_THAT(Ui().TreeLines(kTree), Contains(L"      late.wgt"));

  Ui().PickTreeEntry(kTree, {L"\\", L"Card", L"Tracks", L"RIDE.WGT"});
  Ui().Press(L"OK");
  EXPECT_TRUE(chosen_);
  EXPECT_EQ(PathBuffer, L"\\Card\\Tracks\\RIDE.WGT");
}

TEST_F(FileChoosersTest, SaveTreeTakesTheSelectedFileOrTheTypedName) {
  OptionFlags.Set(ExtendedFileSelection);
  const TreePath existing = {L"\\", L"Card", L"Tracks", L"a.old.wgt"};
  // Only the bare name is proposed: the folder and the extension are taken off.
  OpenSaveChooser(L"\\Elsewhere\\Trc-today.wgt");
  EXPECT_EQ(Ui().Text(kNameField), L"Trc-today");
  Ui().PickTreeEntry(kTree, existing);
  EXPECT_EQ(Ui().Text(kNameField), L"a.old.wgt");
  Ui().Press(L"OK");
  EXPECT_EQ(Ui().BoxText(), kReplaceQuestion);
  Ui().Press(L"Yes");
  EXPECT_EQ(PathBuffer, L"\\Card\\Tracks\\a.old.wgt");

  OpenSaveChooser(L"");
  // With no name and no file selected, OK leaves the chooser open.
  Ui().Press(L"OK");
  ASSERT_EQ(Ui().Depth(), 1);
  Ui().PickTreeEntry(kTree, existing);
  // Typing gives up the selected file, so the selection moves to its folder. Both kinds of slash
  // become hyphens, which keeps the file in that folder, and the extension is still added in spite
  // of the dots.
  Ui().Type(kNameField, L"..\\to/and fro");
  EXPECT_EQ(Ui().TreeSelection(kTree), L"Tracks");
  Ui().Press(L"OK");
  EXPECT_EQ(PathBuffer, L"\\Card\\Tracks\\..-to-and fro.wgt");
}

TEST_F(FileChoosersTest, KeypadWalksTheTree) {
  UseDevice(kSmartphoneDevice);
  OptionFlags.Set(ExtendedFileSelection);
  OpenOpenChooser();
  ASSERT_EQ(Ui().TreeSelection(kTree), L"Tracks");
  Ui().PressKey(Key::kDown);
  // Files sort without regard to case: "a.old.wgt" comes first and "RIDE.WGT" second, where plain
  // character order would put the capitals ahead.
  EXPECT_EQ(Ui().TreeSelection(kTree), L"a.old.wgt");
  Ui().PressSoftKey(L"Next");
  Ui().PressKey(Key::kEnter);
  EXPECT_EQ(PathBuffer, L"\\Card\\Tracks\\RIDE.WGT");

  // A folder that is open and has folders in it goes with Right to OK, still chosen.
  Open([this] { picked_folder_ = PickFolder(L"\\Card\\Tracks"); });
  Ui().PressKey(Key::kUp);
  EXPECT_EQ(Ui().TreeSelection(kTree), L"Card");
  Ui().PressKey(Key::kRight);
  EXPECT_EQ(Ui().FocusedId(), kOk);
  Ui().PressKey(Key::kEnter);
  EXPECT_EQ(picked_folder_, L"\\Card");
}

}  // namespace
}  // namespace wexa
