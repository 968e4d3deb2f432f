#include "platform/ui/dialog.h"

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/dialog_pane.h"
#include "platform/ui/qt/screen_widget.h"

namespace wexa {
namespace {

DialogResult Run(const DialogTemplate& layout, DialogProcedure procedure,
                 std::optional<QSize> panel_size) {
  ScreenWidget* screen = ScreenWidget::Current();
  return screen ? DialogPane(*screen, layout, std::move(procedure), panel_size).Run() : 0;
}

}  // namespace

void Dialog::End(DialogResult result) const {
  if (DialogPane* pane = DialogPane::Find(*this)) pane->End(result);
}

int Dialog::FocusedId() const {
  const DialogPane* pane = DialogPane::Find(*this);
  return pane && pane->Focused() ? pane->Focused()->Id() : 0;
}

void Dialog::FocusNext() const {
  if (DialogPane* pane = DialogPane::Find(*this)) pane->StepFocus(1);
}

void Dialog::FocusPrevious() const {
  if (DialogPane* pane = DialogPane::Find(*this)) pane->StepFocus(-1);
}

void Dialog::SetFocusOrder(std::span<const int> ids) const {
  if (DialogPane* pane = DialogPane::Find(*this)) pane->SetFocusOrder(ids);
}

void Dialog::ResetFocusOrder() const {
  if (DialogPane* pane = DialogPane::Find(*this)) pane->ResetFocusOrder();
}

DialogResult RunModalDialog(const DialogTemplate& layout, DialogProcedure procedure) {
  return Run(layout, std::move(procedure), std::nullopt);
}

DialogResult RunPanelDialog(const DialogTemplate& layout, PixelSize size,
                            DialogProcedure procedure) {
  return Run(layout, std::move(procedure), ToQt(size));
}

}  // namespace wexa
