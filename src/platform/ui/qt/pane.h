#pragma once

#include <QWidget>
#include <functional>
#include <optional>
#include <set>

#include "platform/ui/qt/screen_picture.h"
#include "platform/ui/window.h"

namespace wexa {

// The widget behind a Window: its picture, its pen input and its procedure. On its own it is the
// main window.
class Pane : public QWidget {
 public:
  using Procedure = std::function<bool(Window, const WindowEvent&)>;

  Pane(QWidget& screen, QString title, Procedure procedure);
  ~Pane() override;

  // Null once the window has closed, and on any thread but the UI's.
  static Pane* Find(Window window);
  // Any thread. Nothing once the window has closed.
  static std::optional<PixelRect> PlaceOf(Window window);
  // Any thread. True for the first request since the last kPaint.
  static bool NotePaintRequest(Window window);

  Window Handle() const { return handle_; }
  bool IsInFront() const;
  bool Send(const WindowEvent& event);
  // Sends kInit and kSize.
  void Initialise();
  void SendPaint();
  // Only the screen decides where a window lies.
  void Place(const QRect& place);

  // For drawing: the screen is then brought up to date with the next ShowSurface or paint.
  Bitmap& Surface() {
    surface_drawn_ = true;
    return surface_;
  }
  // Hands the screen what has changed of the picture since it was last shown, and nothing when
  // nothing has. With `now`, the screen shows it before this returns.
  void ShowSurface(bool now);
  const QString& Title() const { return title_; }
  const std::optional<MenuBarTemplate>& MenuBar() const { return menu_bar_; }
  // True when the bar lies over the window rather than in room of its own.
  bool IsMenuBarOver() const { return menu_bar_over_; }
  void SetMenuBar(std::optional<MenuBarTemplate> bar, bool over) {
    menu_bar_ = bar;
    menu_bar_over_ = over;
  }
  bool IsMenuItemEnabled(int command) const { return !disabled_commands_.contains(command); }
  void EnableMenuItem(int command, bool enabled);

  // The size of a window that floats over the others, such as a message box.
  virtual std::optional<QSize> PanelSize() const { return std::nullopt; }
  virtual bool HasEnded() const { return false; }
  // False leaves the key to the widget that has the focus.
  virtual bool HandleKey(Key key, const QKeyEvent& event);
  virtual void PressOk();
  virtual void RestoreFocus() { setFocus(); }

 protected:
  bool IsInitialised() const { return initialised_; }
  virtual void FollowSize() {}

  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  // What has changed of the picture since the screen last followed it.
  QRegion FollowSurface();

  Window handle_;
  QString title_;
  Procedure procedure_;
  Bitmap surface_;
  bool surface_drawn_ = false;  // since the screen last followed it
  ScreenPicture shown_;
  QRegion unshown_;  // handed to the screen but not yet painted
  std::optional<MenuBarTemplate> menu_bar_;
  bool menu_bar_over_ = false;
  std::set<int> disabled_commands_;
  bool initialised_ = false;
  bool pen_down_ = false;
};

}  // namespace wexa
