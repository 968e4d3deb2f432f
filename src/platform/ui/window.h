#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/gfx/canvas.h"
#include "platform/ui/menu_template.h"
#include "platform/ui/window_event.h"

namespace wexa {

// A handle of the main window or of a dialog. It is never reused: on a window that has closed, or
// on the null handle, operations do nothing and questions get empty answers. Fits in std::atomic.
class Window {
 public:
  constexpr Window() = default;
  constexpr explicit Window(std::uint32_t serial) : serial_(serial) {}

  constexpr explicit operator bool() const { return serial_ != 0; }
  constexpr bool operator==(const Window&) const = default;
  constexpr bool operator<(const Window& other) const { return serial_ < other.serial_; }

  // Any thread. What is posted arrives in order, also while a dialog or box covers the window, and
  // is dropped when the window closes first.
  void Post(std::function<void()> task) const;
  void PostEvent(const WindowEvent& event) const;
  void PostCommand(int id) const;
  void PostTimer(int id) const;
  void PostMessage(int id, int value = 0) const;
  // Asks for one kPaint, however often it is called meanwhile. The picture is not erased.
  void Invalidate() const;
  bool IsOpen() const;
  // Left and top are 0.
  PixelRect ClientRect() const;
  PixelRect ScreenRect() const;

  // UI thread only.
  // Calls the window's procedure at once and returns its answer.
  bool Send(const WindowEvent& event) const;
  // Where a dialog's bar goes: into room of its own at the bottom, or over the dialog, which keeps
  // its size, for a bar that is only lent for a while.
  enum class BarPlace { kOwnRoom, kOverWindow };
  // Null removes the bar, and with it its room. The main window's soft keys work but take no room.
  void SetMenuBar(const MenuBarTemplate* bar, BarPlace place = BarPlace::kOwnRoom) const;
  void EnableMenuItem(int command, bool enabled) const;

 private:
  std::uint32_t serial_ = 0;
};

// Draws on a window, at any time, on the UI thread. The window keeps its picture (white at first
// and after a change of size), and the screen follows once the canvas is gone.
class WindowCanvas : public Canvas {
 public:
  explicit WindowCanvas(Window window);
  ~WindowCanvas();
  WindowCanvas(const WindowCanvas&) = delete;
  WindowCanvas& operator=(const WindowCanvas&) = delete;

  // Shows what has been drawn without waiting for the message loop.
  void Present() const;

 private:
  Window window_;
};

}  // namespace wexa
