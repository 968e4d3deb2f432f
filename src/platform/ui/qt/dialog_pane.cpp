#include "platform/ui/qt/dialog_pane.h"

#include <QKeyEvent>
#include <algorithm>
#include <utility>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/screen_widget.h"

namespace wexa {
namespace {

// Some seconds' worth, which lets a splash screen finish.
constexpr int kMostRefusals = 500;

Pane::Procedure ForWindow(DialogProcedure procedure) {
  return [procedure = std::move(procedure)](Window window, const WindowEvent& event) {
    Dialog dialog(window);
    return procedure(dialog, event);
  };
}

}  // namespace

DialogPane::DialogPane(QWidget& screen, const DialogTemplate& layout, DialogProcedure procedure,
                       std::optional<QSize> panel_size)
    : Pane(screen, ToQt(layout.title), ForWindow(std::move(procedure))),
      template_id_(layout.id),
      escape_id_(layout.escape_id),
      panel_size_(panel_size) {
  const QSize units(layout.width, layout.height);
  int radio_group = 0;
  for (const ControlTemplate& control : layout.controls) {
    if (control.style & kStartsGroup) ++radio_group;
    controls_.push_back(MakeControl(*this, control, radio_group));
    controls_.back()->Design({control.x, control.y, control.width, control.height}, units);
  }
  ResetFocusOrder();
}

DialogPane::~DialogPane() {
  focused_ = nullptr;
  focus_order_.clear();
  controls_.clear();
}

DialogResult DialogPane::Run() {
  ScreenWidget& screen = *ScreenWidget::Current();
  screen.PushDialog(*this);
  Initialise();
  if (!HasEnded()) {
    show();
    // The first focus is the template's choice, whatever the order of the keys.
    if (!focused_) FocusFirst();
    RestoreFocus();
    SendPaint();
    // What the dialog posted to itself may take long: it is seen first.
    screen.repaint();
  }
  loop_.Run();
  screen.PopDialog();
  return result_;
}

void DialogPane::End(DialogResult result) {
  if (HasEnded()) return;
  result_ = result;
  loop_.End();
}

void DialogPane::Abandon() {
  if (++refusals_ > kMostRefusals) return End(0);
  PressButton(EscapeId());
}

ControlWidget* DialogPane::FindControl(int id) const {
  const auto found = std::ranges::find(controls_, id, &ControlWidget::Id);
  return found == controls_.end() ? nullptr : found->get();
}

void DialogPane::Focus(ControlWidget& control, Qt::FocusReason reason) {
  if (!control.TakesFocus()) return;
  const ControlWidget* before = focused_;
  if (IsInFront()) control.Widget().setFocus(reason);
  // Qt says nothing while the dialog is hidden or the host's window inactive.
  if (focused_ == before) NoteFocus(control);
}

void DialogPane::NoteFocus(ControlWidget& control) {
  ControlWidget* const previous = std::exchange(focused_, &control);
  if (previous == &control) return;
  control.Widget().update();
  if (previous) {
    previous->LoseFocus();
    previous->Widget().update();
    previous->Notify({WindowEvent::kFocusLost});
  }
  if (focused_ == &control) control.Notify({WindowEvent::kFocusGained});
}

void DialogPane::FocusFirst() {
  const auto first = std::ranges::find_if(controls_, &ControlWidget::TakesFocus);
  if (first != controls_.end()) Focus(**first, Qt::TabFocusReason);
}

void DialogPane::StepFocus(int direction) {
  const int count = static_cast<int>(focus_order_.size());
  const auto found = std::ranges::find(focus_order_, focused_);
  int index = static_cast<int>(found - focus_order_.begin());
  if (!focused_) index = direction > 0 ? -1 : 0;
  for (int tried = 0; tried < count; ++tried) {
    index = (index + direction + count) % count;
    if (focus_order_[index]->TakesFocus()) return Focus(*focus_order_[index], Qt::TabFocusReason);
  }
}

bool DialogPane::FocusToward(Key arrow) {
  // The buttons that stand for drawn boxes have no place of their own.
  const auto is_placed_button = [](ControlWidget& control) {
    return control.Kind() == ControlKind::kButton && !control.Widget().geometry().isEmpty();
  };
  if (!focused_ || !is_placed_button(*focused_)) return false;
  std::vector<ControlWidget*> buttons;
  for (const auto& control : controls_) {
    if (!control->TakesFocus()) continue;
    // Only a menu of buttons is a grid: in a form the arrows keep to the order of its fields.
    if (!is_placed_button(*control)) return false;
    buttons.push_back(control.get());
  }
  // Up and Down go down the columns one after the other, Left and Right along the rows: the next
  // button in line is the one in the arrow's direction, and one arrow alone reaches every button.
  const bool by_rows = arrow == Key::kLeft || arrow == Key::kRight;
  std::ranges::sort(buttons, {}, [by_rows](ControlWidget* control) {
    const QPoint centre = control->Widget().geometry().center();
    return by_rows ? std::pair(centre.y(), centre.x()) : std::pair(centre.x(), centre.y());
  });
  const int count = static_cast<int>(buttons.size());
  const int here = static_cast<int>(std::ranges::find(buttons, focused_) - buttons.begin());
  const int step = arrow == Key::kRight || arrow == Key::kDown ? 1 : -1;
  Focus(*buttons[(here + step + count) % count], Qt::TabFocusReason);
  return true;
}

void DialogPane::SetFocusOrder(std::span<const int> ids) {
  std::vector<std::size_t> places;
  std::vector<ControlWidget*> moved;
  for (const int id : ids) {
    const auto found = std::ranges::find(focus_order_, id, &ControlWidget::Id);
    if (found == focus_order_.end() || std::ranges::find(moved, *found) != moved.end()) continue;
    places.push_back(static_cast<std::size_t>(found - focus_order_.begin()));
    moved.push_back(*found);
  }
  std::ranges::sort(places);
  for (std::size_t i = 0; i < places.size(); ++i) focus_order_[places[i]] = moved[i];
}

void DialogPane::ResetFocusOrder() {
  focus_order_.clear();
  for (const auto& control : controls_) focus_order_.push_back(control.get());
}

void DialogPane::RestoreFocus() {
  if (!IsInFront()) return;
  (focused_ && focused_->TakesFocus() ? focused_->Widget() : *this).setFocus();
}

bool DialogPane::HandleKey(Key key, const QKeyEvent& event) {
  if (event.type() != QEvent::KeyPress || HasEnded()) return true;
  if (focused_ && focused_->TakesFocus()) {
    const KeyUse use = focused_->UseKey(key);
    if (use != KeyUse::kNotMine) return use == KeyUse::kUsed;
  }
  switch (key) {
    case Key::kTab: StepFocus(event.key() == Qt::Key_Backtab ? -1 : 1); return true;
    case Key::kUp:
    case Key::kLeft:
      if (!FocusToward(key)) StepFocus(-1);
      return true;
    case Key::kDown:
    case Key::kRight:
      if (!FocusToward(key)) StepFocus(1);
      return true;
    case Key::kEnter: PressButton(DefaultId()); return true;
    case Key::kEscape: PressButton(EscapeId()); return true;
    default: return !IsInitialised();
  }
}

int DialogPane::EscapeId() const {
  if (escape_id_ != 0) return escape_id_;
  for (const char* caption : {"Cancel", "Back"}) {
    for (const auto& control : controls_) {
      const bool usable = control->Kind() == ControlKind::kButton && control->TakesFocus();
      if (usable && control->Text().trimmed() == caption) return control->Id();
    }
  }
  return kOkCommand;
}

int DialogPane::DefaultId() const {
  for (const auto& control : controls_) {
    if (control->Has(kDefaultButton)) return control->Id();
  }
  return kOkCommand;
}

// As the pen would: the button takes the focus first, and a disabled one does nothing.
void DialogPane::PressButton(int id) {
  if (ControlWidget* button = FindControl(id)) {
    if (!button->Widget().isEnabled()) return;
    Focus(*button);
  }
  Send({WindowEvent::kCommand, id});
}

void DialogPane::FollowSize() {
  for (const auto& control : controls_) control->FollowDialogSize();
}

}  // namespace wexa
