/*
 * One box serves as the About dialog and as the splash screen; a load function makes it the
 * latter. Then OK is hidden, a posted message runs the load from within the dialog, and a timer
 * closes the box. A tap, the timer and OK all end in OnOk, which refuses while Initialising is
 * set.
 */
#include "app/screens/main/about.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "app/main_window/messages.h"
#include "app/main_window/screen_metrics.h"
#include "app/screens/framework/arrange.h"
#include "app/screens/framework/dialog_screen.h"
#include "app/settings/folders.h"
#include "app/soft_timers.h"
#include "core/drawing/pens_and_fonts.h"
#include "core/globals/screen_factor.h"
#include "core/globals/state_flags.h"
#include "platform/gfx/picture.h"
#include "platform/system/device_settings.h"
#include "resources/dialogs/about.h"

namespace wexa {
namespace {

using namespace about;

constexpr std::wstring_view kVersionText = L"V2.80r";
constexpr int kSplashMs = 2000;
// The pause between further attempts to close, when the first came while loading was still going
// on.
constexpr int kSplashRetryMs = 100;

// In pixels, before the screen factor.
constexpr int kTitleHeight = 30;
constexpr int kTitleLetterWidth = 16;
constexpr int kPictureSide = 57;
constexpr int kSpacing = 8;

bool IsLoading() { return StateFlags.Has(Initialising); }

class AboutDialogProc final : public DialogScreen {
 public:
  // The base class is initialised before load_, so load has not been moved from when the soft keys
  // are chosen by it.
  explicit AboutDialogProc(std::function<void()> load = {})
      : DialogScreen(load ? kBlankSoftKeys : kNoSoftKeys), load_(std::move(load)) {}

 private:
  void OnInit() override {
    Item(kVersion).SetText(kVersionText);
    Item(kWebSite).SetText(GetDeviceSettings().web_site);
    if (!load_) return;
    Item(kOk).Show(false);
    SetSoftTimer(*this, SplashTimer, kSplashMs);
    // Posted and not called, so the load starts from OnEvent after OnInit has returned.
    PostMessage(StartupMessage);
  }

  // The picture and the two lines of text stand in the middle of the room below the name.
  void OnSize() override {
    const PixelRect area = ArrangeDialogControls(*this, {.rows = {{{kOk}}}});
    const int side = kPictureSide * ScreenFactor;
    const int line = FontCellHeight + 2;
    const int title = (kSpacing + kTitleHeight) * ScreenFactor;
    const int middle = area.Centre().x;
    // The picture is centred with a line of text to spare on either side. With a screen factor of
    // 1, title is 38 and side 57; for a bottom of 250 and lines of 16, top is (38 + 250 - 57) / 2
    // - 16 = 99. On a low screen the maximum keeps the picture from covering the name.
    const int top = std::max(title, (title + area.bottom - side) / 2 - line);
    // A box shown over this one has an icon box of its own.
    picture_ = IconBoxRect = PixelRect::At({middle - side / 2, top}, {side, side});

    const int text = picture_.bottom + kSpacing * ScreenFactor;
    const int joint = middle + 3 * FontCellWidth / 2;
    Item(kVersion).Move({area.left, text, joint, text + line});
    Item(kLanguage).Move({joint, text, area.right, text + line});
    Item(kWebSite).Move({area.left, text + line, area.right, text + 2 * line});
  }

  void OnPaint(Canvas& canvas) override { PaintAboutBox(canvas); }

  // Shared by OnPaint and Load. It draws the picture at picture_, which OnSize sets.
  void PaintAboutBox(Canvas& canvas) const {
    const PixelRect band = PixelRect::At({0, kSpacing * ScreenFactor},
                                         {canvas.Size().width, kTitleHeight * ScreenFactor});
    const int letters = static_cast<int>(ProgramName.size());
    canvas.Clear(kWhite);
    // Counting four letters more than the name has leaves a margin. At a factor of 1, 12 letters
    // in a band of 240 get 240 / 16 = 15 pixels each, below the 16 wanted.
    canvas.SetFont(
        GetCachedFont(std::min(kTitleLetterWidth * ScreenFactor, band.Width() / (letters + 4)),
                      band.Height(), kFontSemibold | kFontItalic));
    canvas.DrawText(ProgramName, band, TextAlign::kCentre);
    canvas.DrawPicture(EmbeddedPicture("pictures/program_icon.png").Scaled(picture_.Size()),
                       picture_.TopLeft());
  }

  bool OnEvent(const DialogEvent& event) override {
    if (event.kind == DialogEvent::kMessage && event.id == StartupMessage) Load();
    if (event.kind == DialogEvent::kTimer && event.id == SplashTimer) {
      // Set again before the attempt, as OnOk may do nothing; the next try then follows by itself.
      SetSoftTimer(*this, SplashTimer, kSplashRetryMs);
      OnOk();
    }
    return false;
  }

  void Load() const {
    {
      // Loading keeps the message loop from running, so the picture goes to the screen first.
      WindowCanvas canvas(*this);
      PaintAboutBox(canvas);
      canvas.Present();
    }
    // The timer has to wait for the message loop. A load of one second leaves the box up for about
    // another; after one of three seconds the timer is already due.
    load_();
  }

  void OnTap(PixelPoint /*point*/) override { OnOk(); }

  void OnOk() override {
    if (!IsLoading()) End(kOk);
  }

  std::function<void()> load_;
  PixelRect picture_;
};

}  // namespace

void RunAboutDialog() { RunDialog(kPortrait, AboutDialogProc{}); }

void RunSplashScreen(const std::function<void()>& load) {
  RunDialog(kPortrait, AboutDialogProc{load});
}

}  // namespace wexa
