#include "platform/ui/controls.h"

#include <limits>

#include "platform/ui/qt/button_widgets.h"
#include "platform/ui/qt/combo_widget.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/dialog_pane.h"
#include "platform/ui/qt/edit_widgets.h"
#include "platform/ui/qt/scroll_widget.h"

namespace wexa {
namespace {

// A control that can no longer be used hands the focus on.
void PassFocusOn(ControlWidget& control) {
  if (control.IsFocused() && !control.TakesFocus()) control.Owner().StepFocus(1);
}

}  // namespace

bool Control::Exists() const { return Behind(*this) != nullptr; }

std::wstring Control::Text() const {
  const auto* control = Behind(*this);
  return control ? control->Text().toStdWString() : std::wstring();
}

void Control::SetText(std::wstring_view text) const {
  if (auto* control = Behind(*this)) control->SetText(ToQt(text));
}

bool Control::IsEnabled() const {
  auto* control = Behind(*this);
  return control && control->Widget().isEnabled();
}

void Control::Enable(bool enabled) const {
  if (auto* control = Behind(*this)) {
    control->Widget().setEnabled(enabled);
    PassFocusOn(*control);
  }
}

bool Control::IsVisible() const {
  auto* control = Behind(*this);
  return control && !control->Widget().isHidden();
}

void Control::Show(bool visible) const {
  if (auto* control = Behind(*this)) {
    control->Widget().setVisible(visible);
    PassFocusOn(*control);
  }
}

bool Control::HasFocus() const {
  const auto* control = Behind(*this);
  return control && control->IsFocused();
}

void Control::Focus() const {
  if (auto* control = Behind(*this)) control->Owner().Focus(*control);
}

PixelRect Control::Rect() const {
  auto* control = Behind(*this);
  return control ? FromQt(control->Widget().geometry()) : PixelRect{};
}

void Control::Move(const PixelRect& rect) const {
  if (auto* control = Behind(*this)) {
    control->Design(ToQt(rect), control->Owner().size());
    control->FollowDialogSize();
  }
}

void Control::SetFont(const Font& font) const {
  if (auto* control = Behind(*this)) control->SetFont(font);
}

bool CheckBox::IsChecked() const {
  const auto* box = Behind<CheckWidget>(*this);
  return box && box->IsChecked();
}

void CheckBox::SetChecked(bool checked) const {
  if (auto* box = Behind<CheckWidget>(*this)) box->SetChecked(checked);
}

TextRange EditField::Selection() const {
  const auto* edit = Behind<EditWidget>(*this);
  return edit ? edit->Selection() : TextRange{};
}

void EditField::Select(TextRange range) const {
  if (auto* edit = Behind<EditWidget>(*this)) edit->Select(range);
}

void EditField::SelectAll() const { Select({0, std::numeric_limits<int>::max()}); }

std::wstring EditField::SelectedText() const {
  const auto* edit = Behind<EditWidget>(*this);
  return edit ? edit->SelectedText().toStdWString() : std::wstring();
}

void EditField::ReplaceSelection(std::wstring_view text) const {
  if (auto* edit = Behind<EditWidget>(*this)) edit->ReplaceSelection(ToQt(text));
}

void ComboBox::Clear() const {
  if (auto* combo = Behind<ComboWidget>(*this)) combo->Clear();
}

int ComboBox::Add(std::wstring_view text) const {
  auto* combo = Behind<ComboWidget>(*this);
  return combo ? combo->Add(ToQt(text)) : kNoItem;
}

int ComboBox::Count() const {
  const auto* combo = Behind<ComboWidget>(*this);
  return combo ? combo->count() : 0;
}

std::wstring ComboBox::ItemText(int index) const {
  const auto* combo = Behind<ComboWidget>(*this);
  return combo ? combo->itemText(index).toStdWString() : std::wstring();
}

int ComboBox::Find(std::wstring_view text) const {
  const auto* combo = Behind<ComboWidget>(*this);
  return combo ? combo->findText(ToQt(text)) : kNoItem;
}

int ComboBox::Selection() const {
  const auto* combo = Behind<ComboWidget>(*this);
  return combo ? combo->Selection() : kNoItem;
}

void ComboBox::Select(int index) const {
  if (auto* combo = Behind<ComboWidget>(*this)) combo->Select(index);
}

void ComboBox::ShowList(bool shown) const {
  if (auto* combo = Behind<ComboWidget>(*this)) combo->ShowList(shown);
}

int ScrollBar::Maximum() const {
  const auto* bar = Behind<ScrollWidget>(*this);
  return bar ? bar->maximum() : 0;
}

void ScrollBar::SetMaximum(int maximum) const {
  if (auto* bar = Behind<ScrollWidget>(*this)) bar->SetMaximum(maximum);
}

int ScrollBar::Position() const {
  const auto* bar = Behind<ScrollWidget>(*this);
  return bar ? bar->value() : 0;
}

void ScrollBar::SetPosition(int position) const {
  if (auto* bar = Behind<ScrollWidget>(*this)) bar->setValue(position);
}

}  // namespace wexa
