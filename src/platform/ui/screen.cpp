/*
 * Creates the program's host window and answers for its size and scale. The constructor settles
 * the screen size, the layout scale and the bar height in that order and then opens the window,
 * whose resizes update the size alone. These values are atomics, so other threads can read them
 * without going through the window. Changes to the window take the way of OnScreen, which runs
 * them through RunOnUi on the current ScreenWidget.
 */
#include "platform/ui/screen.h"

#include <QApplication>
#include <QIcon>
#include <QScreen>
#include <QThreadPool>
#include <algorithm>
#include <atomic>

#include "platform/gfx/qt_image.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/screen_widget.h"
#include "platform/ui/qt/task_pump.h"
#include "platform/ui/qt/theme.h"
#include "platform/ui/screen_layout.h"

namespace wexa {
namespace {

constexpr int kBarHeight = 26;

std::atomic<PixelSize> screen_size = ScreenOptions{}.size;
std::atomic<int> bar_height = kBarHeight;
std::atomic<double> layout_scale = ScaleByPixels(ScreenOptions{}.size);
// A layout that filled the screen at the start fills it at any size the host gives it later.
std::atomic<bool> layout_fills = true;

double HostPixelsPerInch() {
  // Without a display the result is 0, which ChooseLayoutScale then receives as the density.
  const QScreen* host = QApplication::primaryScreen();
  if (!host) return 0;
  const QSizeF millimetres = host->physicalSize();
  return PixelsPerInch(FromQt(host->size()), millimetres.width(), millimetres.height());
}

// Callers capture their arguments by value, so the change does not depend on those outliving the
// call.
void OnScreen(std::function<void(ScreenWidget&)> change) {
  RunOnUi([change = std::move(change)] { change(*ScreenWidget::Current()); });
}

}  // namespace

// The order of the members matters. QApplication keeps referring to the argument count and the
// array, so they come before it and outlive it; the pump and the window need the application and
// are destroyed ahead of it.
struct Screen::Host {
  char name[sizeof "wexavelmora"] = "wexavelmora";
  char* arguments[2] = {name, nullptr};
  int argument_count = 1;
  QApplication application{argument_count, arguments};
  TaskPump pump;
  std::optional<ScreenWidget> widget;
};

Screen::Screen(const ScreenOptions& options) : host_(std::make_unique<Host>()) {
  // Otherwise Qt would quit the application by itself when the window closes.
  QApplication::setQuitOnLastWindowClosed(false);
  // Qt hands a large fill to its global pool in slices, a thread a core: the wake-ups of all
  // those threads cost an idle frame more than the fill itself. One helper does each in turn.
  QThreadPool::globalInstance()->setMaxThreadCount(1);
  screen_size = options.fill_display ? FromQt(QApplication::primaryScreen()->size()) : options.size;
  layout_scale = ChooseLayoutScale(screen_size, HostPixelsPerInch(), options.scale);
  layout_fills = LayoutSizeFor(screen_size, layout_scale) == screen_size;
  // Has to precede the bar height and the widgets, which are measured in Scaled lengths.
  theme::Install(layout_scale);
  bar_height = theme::Scaled(kBarHeight);
  host_->widget.emplace(options.smartphone, [](QSize size) { screen_size = FromQt(size); });
  host_->widget->Open(ToQt(ScreenSize()), options.fill_display);
}

Screen::~Screen() {
  // Goes first because the window's resize callback writes screen_size, and must be gone before
  // the defaults are put back.
  host_.reset();
  screen_size = ScreenOptions{}.size;
  bar_height = kBarHeight;
  layout_scale = ScaleByPixels(ScreenOptions{}.size);
  layout_fills = true;
}

PixelSize ScreenSize() { return screen_size; }

int TitleBarHeight() { return bar_height; }

int SoftKeyBarHeight() { return bar_height; }

double LayoutScale() { return layout_scale; }

PixelSize LayoutSize() {
  return layout_fills ? ScreenSize() : LayoutSizeFor(ScreenSize(), layout_scale);
}

// On a screen of 1000 by 800 with a layout part of 480 by 640, a window of 1000 by 774 loses 520
// and 160 and becomes 480 by 614. The floor of 1 covers windows smaller than that difference.
PixelSize OnLayoutScreen(PixelSize window) {
  const PixelSize screen = ScreenSize();
  const PixelSize layout = LayoutSize();
  return {std::max(window.width - (screen.width - layout.width), 1),
          std::max(window.height - (screen.height - layout.height), 1)};
}

Window CreateMainWindow(std::wstring_view title, MainWindowProcedure procedure) {
  ScreenWidget* screen = ScreenWidget::Current();
  if (!screen || screen->Main()) return {};
  auto* pane = new Pane(*screen, ToQt(title), std::move(procedure));
  // Set before Initialise, so a second call made while that runs finds a main window and returns
  // an empty handle.
  screen->SetMain(*pane);
  pane->Initialise();
  pane->show();
  pane->RestoreFocus();
  pane->Handle().Invalidate();
  return pane->Handle();
}

void SetMainWindowFullScreen(bool on) {
  OnScreen([on](ScreenWidget& screen) { screen.SetFullScreen(on); });
}

void SetScreenIcon(const Picture& icon) {
  OnScreen([icon](ScreenWidget& screen) {
    // copy() gives the icon pixels of its own, independent of the picture's.
    screen.setWindowIcon(QPixmap::fromImage(AsImage(icon).copy()));
  });
}

void ShowScreenOverlay(Bitmap picture, PixelPoint top_left) {
  OnScreen([picture = std::move(picture), top_left](ScreenWidget& screen) {
    screen.OverlayPicture().Show(picture, top_left);
    // Stacks the windows again, so that the picture lies above what is in front.
    screen.Arrange();
    // repaint draws at once, where update would wait for the event loop.
    screen.repaint();
  });
}

void HideScreenOverlay() {
  OnScreen([](ScreenWidget& screen) {
    if (screen.OverlayPicture().isHidden()) return;
    screen.OverlayPicture().hide();
    screen.repaint();
  });
}

void SetScreenBlank(bool blank) {
  OnScreen([blank](ScreenWidget& screen) {
    screen.SetBlank(blank);
    screen.repaint();
  });
}

void RaiseScreen() {
  OnScreen([](ScreenWidget& screen) {
    // Clears the one flag and leaves the others, such as maximised, as they were.
    screen.setWindowState(screen.windowState() & ~Qt::WindowMinimized);
    screen.raise();
    screen.activateWindow();
  });
}

void SetCursor(Cursor cursor) {
  OnScreen([cursor](ScreenWidget& screen) {
    screen.setCursor(cursor == Cursor::kWait ? Qt::WaitCursor : Qt::ArrowCursor);
  });
}

}  // namespace wexa
