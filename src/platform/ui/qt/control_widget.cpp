/*
 * Builds the widget for each control of a dialog template and holds what the controls share: font,
 * place, focus and messages to the dialog. MakeControl picks the class, then applies font, text
 * and the hidden and disabled styles. Design records the place in the template, and
 * FollowDialogSize works out the real one from it and the dialog's present size. Handles from the
 * rest of the program are resolved by FindControlWidget.
 */
#include "platform/ui/qt/control_widget.h"

#include "platform/ui/qt/button_widgets.h"
#include "platform/ui/qt/combo_widget.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/dialog_pane.h"
#include "platform/ui/qt/edit_widgets.h"
#include "platform/ui/qt/label_widgets.h"
#include "platform/ui/qt/scroll_widget.h"
#include "platform/ui/qt/theme.h"
#include "platform/ui/qt/tree_widget.h"

namespace wexa {
namespace {

std::unique_ptr<ControlWidget> MakeWidget(DialogPane& dialog, const ControlTemplate& layout,
                                          int radio_group) {
  switch (layout.kind) {
    case ControlKind::kLabel: return std::make_unique<LabelWidget>(dialog, layout);
    case ControlKind::kGroupBox: return std::make_unique<GroupBoxWidget>(dialog, layout);
    case ControlKind::kButton: return std::make_unique<PushButtonWidget>(dialog, layout);
    case ControlKind::kCheckBox:
    case ControlKind::kRadioButton:
      return std::make_unique<CheckWidget>(dialog, layout, radio_group);
    case ControlKind::kEdit:
      if (layout.style & kMultiLine) return std::make_unique<MultiLineEditWidget>(dialog, layout);
      return std::make_unique<LineEditWidget>(dialog, layout);
    case ControlKind::kDropList:
    case ControlKind::kComboBox: return std::make_unique<ComboWidget>(dialog, layout);
    case ControlKind::kTree: return std::make_unique<TreeWidget>(dialog, layout);
    // Leaves the switch for the return below, so that every path returns a widget.
    case ControlKind::kScrollBar: break;
  }
  return std::make_unique<ScrollWidget>(dialog, layout);
}

}  // namespace

// A widget made through ControlOf is also a Qt child of the dialog. The returned pointer must be
// destroyed while the dialog's QWidget part still lives, or Qt would delete the widget too.
std::unique_ptr<ControlWidget> MakeControl(DialogPane& dialog, const ControlTemplate& layout,
                                           int radio_group) {
  std::unique_ptr<ControlWidget> control = MakeWidget(dialog, layout, radio_group);
  // Font and text reach virtual methods, so they are set once the widget is fully constructed.
  control->SetFont(theme::DefaultFont());
  control->SetText(ToQt(layout.text));
  QWidget& widget = control->Widget();
  widget.setVisible(!control->Has(kHidden));
  widget.setEnabled(!control->Has(kDisabled));
  // Qt's menus are windows of their own, outside the device's screen.
  widget.setContextMenuPolicy(Qt::NoContextMenu);
  return control;
}

ControlWidget* FindControlWidget(const Control& handle) {
  const DialogPane* dialog = DialogPane::Find(handle.Owner());
  // Null both when the dialog is not found and when it has no such control.
  return dialog ? dialog->FindControl(handle.Id()) : nullptr;
}

void ControlWidget::SetFont(const Font& font) {
  font_ = theme::ToQtFont(font);
  Widget().setFont(font_);
  // Comes last because an override may measure with the new font, as ComboWidget does to find its
  // height.
  FollowFont();
}

void ControlWidget::Design(const QRect& place, QSize dialog) {
  design_place_ = place;
  // At least 1 by 1, as FollowDialogSize divides by it.
  design_size_ = dialog.expandedTo({1, 1});
}

// Scales edges rather than widths, so that neighbours still meet after rounding. From a design
// width of 240 to 320, edges 50 and 100 become 66 and 133, and a control that begins at 100 begins
// at 133 too. Starting from the design each time keeps rounding errors from adding up. Design must
// have run before, since a default QSize holds -1.
void ControlWidget::FollowDialogSize() {
  const auto across = [&](int x) { return x * dialog_.width() / design_size_.width(); };
  const auto down = [&](int y) { return y * dialog_.height() / design_size_.height(); };
  const PixelRect place = FromQt(design_place_);
  Place(ToQt(
      PixelRect{across(place.left), down(place.top), across(place.right), down(place.bottom)}));
}

bool ControlWidget::TakesFocus() {
  const QWidget& widget = Widget();
  // isHidden tells whether the control itself was hidden; isVisible would also be false while the
  // dialog is not shown yet.
  return widget.focusPolicy() != Qt::NoFocus && widget.isEnabled() && !widget.isHidden();
}

bool ControlWidget::IsFocused() const { return dialog_.Focused() == this; }

bool ControlWidget::Notify(WindowEvent event) {
  event.id = id_;
  return dialog_.Send(event);
}

Qt::Alignment ControlWidget::Alignment() const {
  // Centred wins when both styles are set.
  return Has(kCentred) ? Qt::AlignHCenter : Has(kRightAligned) ? Qt::AlignRight : Qt::AlignLeft;
}

QColor ControlWidget::InkColour() { return Widget().isEnabled() ? theme::kInk : theme::kFaintInk; }

void ControlWidget::NoteFocus() {
  // Focus that Qt moves in a dialog behind another is not recorded.
  if (dialog_.IsInFront()) dialog_.NoteFocus(*this);
}

}  // namespace wexa
