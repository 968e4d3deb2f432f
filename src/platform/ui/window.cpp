/*
 * Turns a window handle into its pane anew for each operation, so a handle may outlive its window.
 * Posted work goes through PostToUi() and looks the pane up only on arrival; the other operations
 * act at once.
 */
#include "platform/ui/window.h"

#include "platform/ui/message_loop.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/screen_widget.h"

namespace wexa {
namespace {

// A canvas needs some bitmap to refer to even when the window has closed; drawing then lands in
// this thread's spare one, which is never shown.
Bitmap& SurfaceOf(Window window) {
  thread_local Bitmap nowhere;
  Pane* pane = Pane::Find(window);
  return pane ? pane->Surface() : nowhere;
}

}  // namespace

void Window::Post(std::function<void()> task) const {
  PostToUi([window = *this, task = std::move(task)] {
    // The window may have closed since the call. A pane can also still be found after it has
    // ended, hence the second test.
    const Pane* pane = Pane::Find(window);
    if (pane && !pane->HasEnded()) task();
  });
}

void Window::PostEvent(const WindowEvent& event) const {
  PostToUi([window = *this, event] { window.Send(event); });
}

void Window::PostCommand(int id) const { PostEvent({WindowEvent::kCommand, id}); }

void Window::PostTimer(int id) const { PostEvent({WindowEvent::kTimer, id}); }

void Window::PostMessage(int id, int value) const { PostEvent({WindowEvent::kMessage, id, value}); }

void Window::Invalidate() const {
  // Find() needs no null test here: Post() has just found the pane, on the same thread, before
  // running the task.
  if (Pane::NotePaintRequest(*this)) Post([window = *this] { Pane::Find(window)->SendPaint(); });
}

bool Window::IsOpen() const { return Pane::PlaceOf(*this).has_value(); }

PixelRect Window::ClientRect() const { return PixelRect::At({}, ScreenRect().Size()); }

PixelRect Window::ScreenRect() const { return Pane::PlaceOf(*this).value_or(PixelRect{}); }

bool Window::Send(const WindowEvent& event) const {
  Pane* pane = Pane::Find(*this);
  return pane && pane->Send(event);
}

void Window::SetMenuBar(const MenuBarTemplate* bar, BarPlace place) const {
  if (Pane* pane = Pane::Find(*this)) {
    pane->SetMenuBar(bar ? std::optional(*bar) : std::nullopt, place == BarPlace::kOverWindow);
    ScreenWidget::Current()->Arrange();
  }
}

void Window::EnableMenuItem(int command, bool enabled) const {
  if (Pane* pane = Pane::Find(*this)) {
    pane->EnableMenuItem(command, enabled);
    ScreenWidget::Current()->Arrange();
  }
}

WindowCanvas::WindowCanvas(Window window) : Canvas(SurfaceOf(window)), window_(window) {}

WindowCanvas::~WindowCanvas() {
  // Looked up again, since the window may have closed during the canvas's life.
  if (Pane* pane = Pane::Find(window_)) pane->ShowSurface(/*now=*/false);
}

void WindowCanvas::Present() const {
  if (Pane* pane = Pane::Find(window_)) pane->ShowSurface(/*now=*/true);
}

}  // namespace wexa
