#pragma once

#include <vector>

#include "platform/ui/qt/bars.h"
#include "platform/ui/qt/covers.h"
#include "platform/ui/qt/pane.h"
#include "platform/ui/qt/popup.h"

namespace wexa {

// The host's window. It stacks the main window and the dialogs, and hands the keys to the front.
class ScreenWidget : public QWidget {
 public:
  ScreenWidget(bool smartphone, std::function<void(QSize)> on_resize);
  ~ScreenWidget() override;

  // Null without a screen, and on any thread but the UI's.
  static ScreenWidget* Current();

  void Open(QSize size, bool fill_display);
  bool IsSmartphone() const { return smartphone_; }

  Pane* Main() const { return main_; }
  Pane* Front() const { return dialogs_.empty() ? main_ : dialogs_.back(); }
  int DialogCount() const { return static_cast<int>(dialogs_.size()); }
  void SetMain(Pane& pane);
  void PushDialog(Pane& dialog);
  void PopDialog();

  void SetFullScreen(bool on);
  void SetBlank(bool on);
  // Places and stacks everything afresh.
  void Arrange();
  // Leaves one dialog after the other, then sends the main window kClose.
  void Unwind();

  void OpenPopup(PopupContent content);
  Popup& PopupList() { return popup_; }
  Overlay& OverlayPicture() { return overlay_; }
  const TitleBar& Title() const { return title_bar_; }
  const SoftKeyBar& SoftKeys() const { return soft_keys_; }

 private:
  // Where dialogs lie: all of the screen, or a handheld's part of it in its middle.
  QRect LayoutRect() const;
  bool NeedsSoftKeyRoom(const Pane& dialog) const;
  QRect PlaceFor(const Pane& dialog) const;
  void PressSoftKey(Side side);
  void OpenMenu(Pane& pane, Side side, const SoftKey& key);
  bool RouteKey(const QKeyEvent& event);
  void UnwindOne();

  bool eventFilter(QObject* watched, QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

  const bool smartphone_;
  const std::function<void(QSize)> on_resize_;
  TitleBar title_bar_{*this};
  SoftKeyBar soft_keys_{*this, [this](Side side) { PressSoftKey(side); }};
  Backdrop backdrop_{*this};
  Popup popup_{*this};
  Overlay overlay_{*this};
  QWidget blank_{this};
  Pane* main_ = nullptr;
  std::vector<Pane*> dialogs_;  // the innermost last
  bool full_screen_ = false;
  bool blanked_ = false;
  bool unwinding_ = false;
};

}  // namespace wexa
