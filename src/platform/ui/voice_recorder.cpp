/*
 * Runs a modal dialog that records to or plays one file. Button presses reach OnCommand(), which
 * drives the recorder or the player and then calls ShowState() to bring label and buttons up to
 * date. A timer calls ShowState() as well, since the end of a sound and the running time are found
 * by polling. The requested start is carried out as if its button had been pressed.
 */
#include "platform/ui/voice_recorder.h"

#include <fmt/xchar.h>

#include <QTimer>

#include "platform/system/file_system.h"
#include "platform/system/sound.h"
#include "platform/system/sound_recorder.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/qt/device_dialogs.h"
#include "platform/ui/qt/dialog_pane.h"
#include "platform/ui/qt/theme.h"

namespace wexa {
namespace {

using enum ControlKind;
using theme::Scaled;

enum { kStatusLabel = 10, kRecordButton, kStopButton, kPlayButton };

constexpr int kRefreshMs = 200;
constexpr PixelSize kSize{204, 108};

// For a 240-pixel screen. OK comes first, so that one key ends and keeps a recording.
constexpr ControlTemplate kControls[] = {
    {kLabel, kStatusLabel, L"", 6, 4, 192, 28, kCentred},
    {kButton, kOkCommand, L"OK", 3, 71, 99, 34},
    {kButton, kDeviceCancelButton, L"Cancel", 102, 71, 99, 34},
    {kButton, kRecordButton, L"Record", 3, 35, 66, 34},
    {kButton, kStopButton, L"Stop", 69, 35, 66, 34},
    {kButton, kPlayButton, L"Play", 135, 35, 66, 34},
};

class RecorderDialog {
 public:
  RecorderDialog(std::wstring_view path, RecorderStart start) : path_(path), start_(start) {}

  void Run() {
    QTimer refresh;
    QObject::connect(&refresh, &QTimer::timeout, [this] { ShowState(); });
    refresh.start(kRefreshMs);
    RunPanelDialog({0, L"Recorder", kSize.width, kSize.height, kControls},
                   {Scaled(kSize.width), Scaled(kSize.height)},
                   [this](Dialog& dialog, const DialogEvent& event) {
                     // Stored before anything else, as OnCommand() and ShowState() already use the
                     // handle during kInit, the first event.
                     dialog_ = dialog;
                     if (event.kind == DialogEvent::kCommand) OnCommand(event.id);
                     if (event.kind == DialogEvent::kInit) {
                       OnCommand(start_ == RecorderStart::kRecord ? kRecordButton : kPlayButton);
                     }
                     return true;
                   });
    // Cancel ends the dialog without calling Stop(), so a sound may still be playing here.
    if (playing_) StopSound();
  }

 private:
  void OnCommand(int id) {
    // A message lasts through the timer's refreshes until the next command. Clearing it first also
    // lets the OK case tell whether its own Stop() failed.
    trouble_ = {};
    switch (id) {
      case kRecordButton:
        if (!recorder_.Start(path_)) trouble_ = L"No microphone";
        break;
      case kPlayButton:
        playing_ = PlaySoundFile(path_);
        if (!playing_) trouble_ = L"Unable to play the memo";
        break;
      case kStopButton: Stop(); break;
      case kOkCommand:
        Stop();
        // After a failed save the dialog stays open, so that the message can be read.
        if (trouble_.empty()) dialog_.End(kOkCommand);
        break;
      default: dialog_.End(0);
    }
    ShowState();
  }

  void Stop() {
    if (playing_) StopSound();
    if (!recorder_.IsRecording()) return;
    // Asked while the recording still runs. One without any sound may fail to save without a
    // message.
    const bool has_sound = recorder_.RecordedMilliseconds() > 0;
    if (!recorder_.Stop() && has_sound) trouble_ = L"Unable to save the memo";
  }

  // Trouble outranks the recorder's state, and that outranks playback. The time is cut to whole
  // seconds: 65,900 ms gives 65 and shows as "Recording 1:05".
  std::wstring Status() const {
    if (!trouble_.empty()) return std::wstring(trouble_);
    if (recorder_.IsRecording()) {
      const std::int64_t seconds = recorder_.RecordedMilliseconds() / 1000;
      return fmt::format(L"Recording {}:{:02}", seconds / 60, seconds % 60);
    }
    return playing_ ? L"Playing" : FileExists(path_) ? L"Stopped" : L"No memo";
  }

  void ShowState() {
    // Can only turn from true to false here, so a sound that this dialog did not start never
    // counts as its own.
    playing_ = playing_ && IsSoundPlaying();
    const bool busy = playing_ || recorder_.IsRecording();
    dialog_.Item(kStatusLabel).SetText(Status());
    dialog_.Item(kStopButton).Enable(busy);
    dialog_.Item(kPlayButton).Enable(!busy && FileExists(path_));
    dialog_.Item(kRecordButton).Enable(!recorder_.IsRecording());
  }

  const std::wstring path_;
  const RecorderStart start_;
  Dialog dialog_;
  SoundRecorder recorder_;
  bool playing_ = false;
  // Only a view: assign string literals, as OnCommand() and Stop() do, for a temporary string
  // would leave it dangling.
  std::wstring_view trouble_;
};

}  // namespace

void RunVoiceRecorder(std::wstring_view path, RecorderStart start) {
  // On any other thread this returns at once, without a dialog.
  if (IsUiThread()) RecorderDialog(path, start).Run();
}

}  // namespace wexa
