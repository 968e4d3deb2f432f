#include "platform/ui/qt/pane.h"

#include <QMouseEvent>
#include <QPainter>
#include <map>
#include <mutex>
#include <utility>

#include "platform/ui/message_loop.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/screen_widget.h"

namespace wexa {
namespace {

// What other threads may ask about a window.
struct OpenWindow {
  Pane* pane = nullptr;
  PixelRect place;
  bool paint_requested = false;
};

std::mutex windows_mutex;
std::map<Window, OpenWindow> windows;
std::uint32_t last_serial = 0;

}  // namespace

Pane::Pane(QWidget& screen, QString title, Procedure procedure)
    : QWidget(&screen), title_(std::move(title)), procedure_(std::move(procedure)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NoMousePropagation);
  setMouseTracking(true);
  hide();
  const std::lock_guard lock(windows_mutex);
  handle_ = Window(++last_serial);
  windows[handle_].pane = this;
}

Pane::~Pane() {
  const std::lock_guard lock(windows_mutex);
  windows.erase(handle_);
}

Pane* Pane::Find(Window window) {
  if (!IsUiThread()) return nullptr;
  const std::lock_guard lock(windows_mutex);
  const auto found = windows.find(window);
  return found == windows.end() ? nullptr : found->second.pane;
}

std::optional<PixelRect> Pane::PlaceOf(Window window) {
  const std::lock_guard lock(windows_mutex);
  const auto found = windows.find(window);
  return found == windows.end() ? std::nullopt : std::optional(found->second.place);
}

bool Pane::NotePaintRequest(Window window) {
  const std::lock_guard lock(windows_mutex);
  const auto found = windows.find(window);
  return found != windows.end() && !std::exchange(found->second.paint_requested, true);
}

bool Pane::IsInFront() const { return ScreenWidget::Current()->Front() == this; }

bool Pane::Send(const WindowEvent& event) { return !HasEnded() && procedure_(handle_, event); }

void Pane::Initialise() {
  Send({WindowEvent::kInit});
  initialised_ = true;
  Send({WindowEvent::kSize});
}

void Pane::SendPaint() {
  {
    const std::lock_guard lock(windows_mutex);
    windows[handle_].paint_requested = false;
  }
  Send({WindowEvent::kPaint});
}

void Pane::Place(const QRect& place) {
  setGeometry(place);
  {
    const std::lock_guard lock(windows_mutex);
    windows[handle_].place = FromQt(place);
  }
  if (FromQt(place.size()) == surface_.Size()) return;
  surface_ = Bitmap(FromQt(place.size()));
  surface_drawn_ = true;
  FollowSize();
  if (!initialised_) return;
  handle_.PostEvent({WindowEvent::kSize});
  handle_.Invalidate();
}

void Pane::EnableMenuItem(int command, bool enabled) {
  if (enabled) {
    disabled_commands_.erase(command);
  } else {
    disabled_commands_.insert(command);
  }
}

bool Pane::HandleKey(Key key, const QKeyEvent& event) {
  if (event.type() == QEvent::KeyPress) {
    Send({.kind = WindowEvent::kKeyDown, .key = key});
  } else if (!event.isAutoRepeat()) {
    Send({.kind = WindowEvent::kKeyUp, .key = key});
  }
  return true;
}

void Pane::PressOk() { Send({WindowEvent::kCommand, kOkCommand}); }

QRegion Pane::FollowSurface() {
  if (!std::exchange(surface_drawn_, false)) return {};
  return shown_.Follow(surface_);
}

void Pane::ShowSurface(bool now) {
  const QRegion changed = FollowSurface();
  unshown_ += changed;
  if (now && !unshown_.isEmpty()) {
    repaint(unshown_);
  } else if (!changed.isEmpty()) {
    update(changed);
  }
}

void Pane::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // Whatever has been drawn meanwhile belongs in the picture too.
  const QRegion elsewhere = FollowSurface() - event->region();
  unshown_ = unshown_ + elsewhere - event->region();
  if (!elsewhere.isEmpty()) update(elsewhere);
  shown_.Paint(painter, event->region());
}

void Pane::mousePressEvent(QMouseEvent* event) {
  // A press that a disabled control passed on is not the window's.
  if (event->button() != Qt::LeftButton || !IsInFront() || childAt(event->pos())) return;
  pen_down_ = true;
  Send({.kind = WindowEvent::kPenDown, .point = FromQt(event->pos()), .pen_down = true});
}

void Pane::mouseMoveEvent(QMouseEvent* event) {
  if (!event->buttons().testFlag(Qt::LeftButton)) pen_down_ = false;
  if (!IsInFront()) return;
  Send({.kind = WindowEvent::kPenMove, .point = FromQt(event->pos()), .pen_down = pen_down_});
}

void Pane::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || !std::exchange(pen_down_, false)) return;
  if (IsInFront()) Send({.kind = WindowEvent::kPenUp, .point = FromQt(event->pos())});
}

}  // namespace wexa
