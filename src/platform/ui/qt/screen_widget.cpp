/*
 * Lays out the main window, the stack of dialogs, the bars and the covers over them, and routes
 * keys among them. Changes of window, mode or size end in Arrange, which works out places,
 * visibility and stacking afresh from the current state. Keys are caught at the native window,
 * before Qt gives them to the focused widget, and offered to the soft keys, then the popup, then
 * the window in front. Closing down goes through Unwind, which leaves the dialogs step by step
 * before the main window is sent kClose.
 */
#include "platform/ui/qt/screen_widget.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDeadlineTimer>
#include <QThread>
#include <QTimer>
#include <QWindow>

#include "platform/ui/message_loop.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/dialog_pane.h"
#include "platform/ui/qt/key_codes.h"
#include "platform/ui/qt/theme.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

constexpr int kSmallestSide = 176;
constexpr int kExposureTimeoutMs = 2000;
constexpr int kUnwindPauseMs = 10;

ScreenWidget* current = nullptr;

}  // namespace

ScreenWidget::ScreenWidget(bool smartphone, std::function<void(QSize)> on_resize)
    : smartphone_(smartphone), on_resize_(std::move(on_resize)) {
  current = this;
  setMinimumSize(kSmallestSide, kSmallestSide);
  // Taps pass through the black cover to what lies beneath.
  blank_.setAttribute(Qt::WA_TransparentForMouseEvents);
  blank_.setPalette(QPalette(Qt::black, Qt::black));
  blank_.setAutoFillBackground(true);
}

ScreenWidget::~ScreenWidget() { current = nullptr; }

ScreenWidget* ScreenWidget::Current() { return IsUiThread() ? current : nullptr; }

void ScreenWidget::Open(QSize size, bool fill_display) {
  resize(size);
  fill_display ? showFullScreen() : show();
  // The native window is sure to exist only once the widget has been shown, so the filter goes in
  // after that.
  windowHandle()->installEventFilter(this);
  // Until the host shows the window, it can be neither painted nor given the keyboard.
  for (const QDeadlineTimer deadline(kExposureTimeoutMs); !deadline.hasExpired();) {
    QApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
    if (windowHandle()->isExposed()) break;
    QThread::msleep(2);
  }
  // Without a window manager nobody else would.
  activateWindow();
  QApplication::processEvents(QEventLoop::ExcludeSocketNotifiers);
}

void ScreenWidget::SetMain(Pane& pane) {
  main_ = &pane;
  setWindowTitle(pane.Title());
  Arrange();
}

void ScreenWidget::PushDialog(Pane& dialog) {
  // An open list belongs to the window that was in front until now.
  popup_.Close();
  dialogs_.push_back(&dialog);
  Arrange();
}

void ScreenWidget::PopDialog() {
  popup_.Close();
  dialogs_.pop_back();
  Arrange();
  if (Pane* front = Front()) {
    front->RestoreFocus();
    front->Handle().Invalidate();
  }
}

void ScreenWidget::SetFullScreen(bool on) {
  full_screen_ = on;
  Arrange();
}

void ScreenWidget::SetBlank(bool on) {
  blanked_ = on;
  Arrange();
}

bool ScreenWidget::NeedsSoftKeyRoom(const Pane& dialog) const {
  return dialog.MenuBar() && !dialog.IsMenuBarOver();
}

QRect ScreenWidget::LayoutRect() const {
  // A layout of 240 by 320 on a screen of 640 by 480 lies at 200, 80; on a smaller screen it
  // shrinks to fit.
  const QSize layout = ToQt(LayoutSize()).boundedTo(size());
  return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, layout, rect());
}

QRect ScreenWidget::PlaceFor(const Pane& dialog) const {
  const QRect layout = LayoutRect();
  if (const auto wanted = dialog.PanelSize()) {
    // The frame is taken off first, so that it still fits around a panel cut down to the room.
    const QRect room = layout - Backdrop::Frame();
    return QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, wanted->boundedTo(room.size()),
                               room);
  }
  return layout.adjusted(0, TitleBarHeight(), 0,
                         NeedsSoftKeyRoom(dialog) ? -SoftKeyBarHeight() : 0);
}

void ScreenWidget::Arrange() {
  // The bars serve the frontmost window that is not merely floating.
  Pane* served = main_;
  if (main_) main_->Place(rect().adjusted(0, full_screen_ ? 0 : TitleBarHeight(), 0, 0));
  for (Pane* dialog : dialogs_) {
    dialog->Place(PlaceFor(*dialog));
    // Raised from the bottom of the stack up, so that later dialogs cover earlier ones.
    dialog->raise();
    if (!dialog->PanelSize()) served = dialog;
  }

  // A dialog's bars lie at the edges of its part of the screen.
  const QRect bars = served == main_ ? rect() : LayoutRect();
  const Window window = served ? served->Handle() : Window();
  title_bar_.Serve(window);
  title_bar_.setGeometry(bars.x(), bars.y(), bars.width(), TitleBarHeight());
  title_bar_.setVisible(served != main_ || !full_screen_);
  soft_keys_.Serve(window);
  // QRect's bottom is its last row, hence the 1: bars from 80 to 399 and keys 26 high put the keys
  // at 374.
  soft_keys_.setGeometry(bars.x(), bars.bottom() + 1 - SoftKeyBarHeight(), bars.width(),
                         SoftKeyBarHeight());
  // When served is not main_ it is a dialog, and so not null.
  soft_keys_.setVisible(served != main_ && served->MenuBar());

  // The map beside a dialog's part of the screen is dimmed, and out of the pen's reach.
  const bool beside = served != main_ && bars != rect();
  if (beside) {
    backdrop_.Dim();
    backdrop_.raise();
    // Lifted back over the backdrop, which now covers the main window and the dialogs below.
    served->raise();
  }
  title_bar_.raise();
  soft_keys_.raise();

  const bool floating = Front() != served;
  backdrop_.setVisible(floating || beside);
  // The backdrop moves up again, this time over the bars as well, with only the floating window
  // above it.
  if (floating) {
    backdrop_.Surround(Front()->geometry(), Front()->Title());
    backdrop_.raise();
    Front()->raise();
  }
  popup_.raise();
  overlay_.raise();
  blank_.setGeometry(rect());
  // A dialog keeps the screen from being blanked, and so stays visible.
  blank_.setVisible(blanked_ && dialogs_.empty());
  blank_.raise();
}

void ScreenWidget::Unwind() {
  // A second call while dialogs are still being left must not start a second chain of steps.
  if (!std::exchange(unwinding_, true)) UnwindOne();
}

// Leaves the front dialog and comes back after a pause, until the stack is empty. Then the flag is
// cleared before kClose is sent, so that a later Unwind can start anew.
void ScreenWidget::UnwindOne() {
  if (dialogs_.empty()) {
    unwinding_ = false;
    if (!main_) return QuitMessageLoop();
    main_->Send({WindowEvent::kClose});
    return;
  }
  // Armed first: leaving a dialog may open a box, whose loop then has to take the next step.
  QTimer::singleShot(kUnwindPauseMs, this, [this] { PostToUi([this] { UnwindOne(); }); });
  // Dialogs remain here, so the front window is one of them; the cast needs whatever PushDialog is
  // given to be a DialogPane.
  static_cast<DialogPane*>(Front())->Abandon();
}

void ScreenWidget::OpenPopup(PopupContent content) {
  const int soft_key_room = soft_keys_.isVisible() ? SoftKeyBarHeight() : 0;
  const QRect room = Front() == main_ ? rect() : LayoutRect();
  // The sheet leaves the soft keys uncovered, so that a tap on one reaches the bar rather than
  // just closing the list.
  popup_.Open(std::move(content), room.adjusted(0, TitleBarHeight(), 0, -soft_key_room));
}

void ScreenWidget::PressSoftKey(Side side) {
  Pane* pane = Front();
  if (!pane || !pane->MenuBar()) return;
  const SoftKey key = KeyOn(side, *pane->MenuBar());
  // Asked before the list closes, since IsOpenFor is false afterwards. OpenMenu names the same
  // address as owner, so a second press of a key closes its menu instead of opening it again.
  const bool closes_its_menu = popup_.IsOpenFor(key.items.data());
  if (popup_.TakesKeys()) popup_.Close();
  if (closes_its_menu || key.command == 0 || !pane->IsMenuItemEnabled(key.command)) return;
  if (key.items.empty()) {
    pane->Send({WindowEvent::kCommand, key.command});
  } else {
    // Sent before OpenMenu reads which items are enabled, so that the window can change them
    // first.
    pane->Send({WindowEvent::kMenuOpening, key.command});
    OpenMenu(*pane, side, key);
  }
}

void ScreenWidget::OpenMenu(Pane& pane, Side side, const SoftKey& key) {
  PopupContent menu{.owner = key.items.data(),
                    .anchor = soft_keys_.KeyRect(side).translated(soft_keys_.pos()),
                    .font = theme::ToQtFont(theme::DefaultFont())};
  // Runs parallel to the rows, not to the items: an item with command 0 gets no row but draws a
  // line below the one before. Items 11, 0, 12 give two rows, and picking row 1 sends 12.
  std::vector<int> commands;
  for (const MenuItem& item : key.items) {
    if (item.command != 0) {
      menu.rows.push_back({ToQt(item.text), pane.IsMenuItemEnabled(item.command)});
      commands.push_back(item.command);
    } else if (!menu.rows.empty()) {
      menu.rows.back().ends_section = true;
    }
  }
  // Holds the window's handle and its own copy of the commands, so that a pick does not depend on
  // the pane or the key still being there.
  menu.on_pick = [window = pane.Handle(), commands](int row) {
    window.Send({WindowEvent::kCommand, commands[row]});
  };
  OpenPopup(std::move(menu));
}

// True means the key is used up and Qt delivers it no further.
bool ScreenWidget::RouteKey(const QKeyEvent& event) {
  const Key key = ToKey(event.key());
  const bool pressed = event.type() == QEvent::KeyPress;
  if (!Front()) return true;
  // A key that is held must not run through one dialog after the other.
  if (event.isAutoRepeat() && (key == Key::kEnter || key == Key::kEscape)) return true;
  if ((key == Key::kSoftLeft || key == Key::kSoftRight) && Front()->MenuBar()) {
    // The release is swallowed as well, but only the press acts.
    if (pressed) PressSoftKey(key == Key::kSoftLeft ? Side::kLeft : Side::kRight);
    return true;
  }
  return (pressed && popup_.HandleKey(key)) || Front()->HandleKey(key, event);
}

bool ScreenWidget::eventFilter(QObject*, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  return RouteKey(*static_cast<QKeyEvent*>(event));
}

void ScreenWidget::resizeEvent(QResizeEvent*) {
  // Told before Arrange asks for the layout size.
  on_resize_(size());
  popup_.Close();
  Arrange();
}

void ScreenWidget::closeEvent(QCloseEvent* event) {
  // Qt would otherwise hide the window at once; whether it closes is left to RequestClose.
  event->ignore();
  RequestClose();
}

}  // namespace wexa
