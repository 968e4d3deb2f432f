#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "platform/gfx/picture.h"
#include "platform/ui/window.h"

namespace wexa {

struct ScreenOptions {
  PixelSize size{240, 320};
  bool fill_display = false;  // take the host's whole display, whatever `size` says
  bool smartphone = false;
  double scale = 0;  // of the layout (see screen_layout.h); 0: chosen by the host's display
};

// The device's screen: one window of the host that holds the title bar, the main window, dialogs,
// boxes and the soft keys. There is one at a time, and the thread that makes it is the UI thread.
// Without one, the functions of this folder do nothing, so logic runs without a window.
class Screen {
 public:
  explicit Screen(const ScreenOptions& options);
  ~Screen();
  Screen(const Screen&) = delete;
  Screen& operator=(const Screen&) = delete;

 private:
  struct Host;
  std::unique_ptr<Host> host_;
};

// Any thread. The size changes when the user resizes the host's window or turns the display.
PixelSize ScreenSize();
int TitleBarHeight();
int SoftKeyBarHeight();

// Pixels for one of the layout's design, chosen when the screen is made.
double LayoutScale();
// The part of the screen that dialogs are laid out in, in its middle: all of it, unless the screen
// was larger than its layout needs when it was made (see LayoutSizeFor).
PixelSize LayoutSize();
// A window of the screen, smaller by as much as the layout's part is than the whole screen: the
// size it would have on a handheld of the layout's size.
PixelSize OnLayoutScreen(PixelSize window);

using MainWindowProcedure = std::function<bool(Window, const WindowEvent&)>;

// Opens the main window over all the screen below the title bar. Its procedure gets kInit and kSize
// before this returns. The window lasts as long as the screen.
Window CreateMainWindow(std::wstring_view title, MainWindowProcedure procedure);
// Lets the main window cover the title bar too. Dialogs keep their title bar regardless.
void SetMainWindowFullScreen(bool on);
// The picture that stands for the program on the host's desktop.
void SetScreenIcon(const Picture& icon);

// The rest may be called from any thread. On the UI thread the effect is seen at once, even when a
// long operation follows.

// Lays a picture over whatever is in front, in place of the previous one.
void ShowScreenOverlay(Bitmap picture, PixelPoint top_left);
void HideScreenOverlay();
// Blacks the screen out while the main window is in front; pen and keys still arrive.
void SetScreenBlank(bool blank);
// Brings the host's window to the front of the desktop.
void RaiseScreen();

enum class Cursor { kArrow, kWait };
void SetCursor(Cursor cursor);

// Shows the wait cursor for its lifetime.
class WaitCursor {
 public:
  WaitCursor() { SetCursor(Cursor::kWait); }
  ~WaitCursor() { SetCursor(Cursor::kArrow); }
  WaitCursor(const WaitCursor&) = delete;
  WaitCursor& operator=(const WaitCursor&) = delete;
};

}  // namespace wexa
