/*
 * Runs the file dialogs, the voice recorder and the message box through a UI driver on a temporary
 * device, pressing buttons and picking entries as a user would. The fixture fills the device with
 * files, the dialogs leave their result in a shared variable, and the tests read that result, the
 * device's files or the log of sounds. A last test opens dialogs at several screen sizes and
 * checks their layout.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "platform/ui/file_dialog.h"
#include "platform/ui/message_box.h"
#include "platform/ui/voice_recorder.h"
#include "support/sound_log.h"
#include "support/temp_device.h"
#include "support/ui_driver.h"

namespace wexa {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;

const std::vector<FileFilter> kTracks{{L"Track file", L"*.wgt"}};

class DeviceDialogTest : public testing::Test {
 protected:
  DeviceDialogTest() {
    device.Write(L"\\My Documents\\notes.txt", "x");
    device.Write(L"\\My Documents\\Walk.WGT", "x");
    device.Write(L"\\My Documents\\Years\\old.wgt", "x");
  }

  // Call it only while a dialog with a tree is open: the first tree found is taken for the file
  // list.
  int List() {
    const std::vector<ControlInfo> controls = ui.Controls();
    return std::ranges::find(controls, ControlKind::kTree, &ControlInfo::kind)->id;
  }

  TempDevice device;
  std::optional<FileChoice> choice;
  // Declared last and so destroyed first, while the device and the choice that its dialogs use
  // still exist.
  UiDriver ui;
};

TEST_F(DeviceDialogTest, OpenBrowsesDevicePathsAndTakesOnlyAFileThatExists) {
  ui.Start([&] { choice = RunOpenFileDialog({kTracks, L"\\My Documents\\gone\\too"}); });
  // The start folder does not exist, so the list shows the nearest one that does. Folders come
  // first, the filter ignores case, and notes.txt is left out.
  EXPECT_THAT(ui.TreeLines(List()), ElementsAre(L"Years", L"Walk.WGT"));
  ui.ChooseFile(L"missing.wgt");
  EXPECT_THAT(ui.BoxText(), HasSubstr(L"\\My Documents\\missing.wgt"));
  ui.Press(L"OK");
  // Picking a folder opens it, so the next pick is made from its contents.
  ui.PickTreeEntry(List(), {L"Years"});
  ui.PickTreeEntry(List(), {L"old.wgt"});
  ui.Press(L"OK");
  ASSERT_TRUE(choice);
  EXPECT_EQ(choice->outcome, FileChoice::kChosen);
  EXPECT_EQ(choice->path, L"\\My Documents\\Years\\old.wgt");
}

TEST_F(DeviceDialogTest, SaveProposesTheNameAndNeverLeavesTheDevice) {
  const auto save = [&] {
    choice = RunSaveFileDialog({kTracks, L"\\My Documents", L"\\Temp\\day"});
  };
  ui.Start(save);
  ui.PressKey(Key::kEnter);
  // Only the last part of the proposed \Temp\day is kept, and it is joined to the start folder.
  EXPECT_EQ(choice.value().path, L"\\My Documents\\day");
  ui.Start(save);
  ui.ChooseFile(L"../../..\\day");
  // Steps up beyond the root stop there.
  EXPECT_EQ(choice.value().path, L"\\day");
  ui.Start(save);
  ui.PressKey(Key::kEscape);
  EXPECT_EQ(choice.value().outcome, FileChoice::kCancelled);
  EXPECT_EQ(RunSaveFileDialog({}).outcome, FileChoice::kCannotRun);
}

TEST_F(DeviceDialogTest, RecorderKeepsAMemoOnOkOnly) {
  constexpr std::wstring_view kMemo = L"\\My Documents\\00001.wav";
  const auto record = [&](const wchar_t* button) {
    ui.Start([&] { RunVoiceRecorder(kMemo, RecorderStart::kRecord); });
    // Waits for the clock to move on from 0:00 before the button ends the recording.
    ui.WaitUntil([&] { return !ui.IsVisible(L"Recording 0:00"); });
    ui.Press(button);
  };
  record(L"Cancel");
  EXPECT_FALSE(device.Exists(kMemo));
  record(L"OK");
  EXPECT_THAT(device.Read(kMemo), StartsWith("RIFF"));

  // Made before the recorder opens, so that it catches the playback.
  const SoundLog sounds;
  ui.Start([&] { RunVoiceRecorder(kMemo, RecorderStart::kPlay); });
  EXPECT_THAT(sounds.Paths(), ElementsAre(kMemo));
}

TEST(DeviceDialogLayoutTest, EveryOneFitsEveryScreen) {
  const TempDevice device;
  const std::function<void()> dialogs[] = {
      [] {
        RunSaveFileDialog({kTracks, L"\\Program Files\\WexaVelmora"});
      },
      [] { RunVoiceRecorder(L"\\memo.wav", RecorderStart::kPlay); },
      [] {
        // The long name has no spaces, so it offers no ordinary place to break the line.
        ShowMessageBox({L"Unable to open file \\" + std::wstring(230, L'n'), L"Error!",
                        BoxIcon::kWarning, BoxButtons::kYesNoCancel});
      },
  };
  for (const PixelSize size : {PixelSize{176, 220}, {240, 320}, {320, 240}, {480, 640}}) {
    UiDriver ui({.size = size});
    for (const auto& open : dialogs) {
      ui.Start(open);
      EXPECT_THAT(ui.LayoutFaults(), IsEmpty()) << size.width;
      const PixelRect place = ui.Front().ScreenRect();
      // The overlap with the screen equals the dialog's own rectangle only if no part of it lies
      // outside.
      EXPECT_EQ(place.Intersection(PixelRect::At({}, size)), place);
    }
  }
}

}  // namespace
}  // namespace wexa
