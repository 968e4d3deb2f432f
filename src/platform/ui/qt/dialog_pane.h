#pragma once

#include <memory>
#include <span>
#include <vector>

#include "platform/ui/dialog.h"
#include "platform/ui/qt/control_widget.h"
#include "platform/ui/qt/pane.h"
#include "platform/ui/qt/task_pump.h"

namespace wexa {

// The widget behind a Dialog: its controls, the focus among them, and its loop.
class DialogPane : public Pane {
 public:
  DialogPane(QWidget& screen, const DialogTemplate& layout, DialogProcedure procedure,
             std::optional<QSize> panel_size);
  ~DialogPane() override;

  static DialogPane* Find(Window window) { return dynamic_cast<DialogPane*>(Pane::Find(window)); }

  DialogResult Run();
  void End(DialogResult result);
  // Asks as Escape does; a dialog that keeps refusing is ended with 0.
  void Abandon();

  int TemplateId() const { return template_id_; }
  const std::vector<std::unique_ptr<ControlWidget>>& Controls() const { return controls_; }
  ControlWidget* FindControl(int id) const;

  ControlWidget* Focused() const { return focused_; }
  void Focus(ControlWidget& control, Qt::FocusReason reason = Qt::OtherFocusReason);
  // For a control that Qt gave the focus.
  void NoteFocus(ControlWidget& control);
  void StepFocus(int direction);
  void SetFocusOrder(std::span<const int> ids);
  void ResetFocusOrder();

  std::optional<QSize> PanelSize() const override { return panel_size_; }
  bool HasEnded() const override { return loop_.HasEnded(); }
  bool HandleKey(Key key, const QKeyEvent& event) override;
  void PressOk() override { PressButton(kOkCommand); }
  void RestoreFocus() override;

 private:
  void FocusFirst();
  // From a button, an arrow goes to the button that lies in its direction, as in a grid of
  // buttons. False when the focus is elsewhere or no button lies that way.
  bool FocusToward(Key arrow);
  int EscapeId() const;
  int DefaultId() const;
  void PressButton(int id);
  void FollowSize() override;
  // Qt would wander off into the dialogs behind.
  bool focusNextPrevChild(bool) override { return true; }

  const int template_id_;
  const int escape_id_;
  const std::optional<QSize> panel_size_;
  std::vector<std::unique_ptr<ControlWidget>> controls_;
  std::vector<ControlWidget*> focus_order_;  // the template's, unless the dialog says otherwise
  ControlWidget* focused_ = nullptr;
  ModalLoop loop_;
  DialogResult result_ = 0;
  int refusals_ = 0;
};

// As RunModalDialog, for the device's own small dialogs, which float over the rest.
DialogResult RunPanelDialog(const DialogTemplate& layout, PixelSize size,
                            DialogProcedure procedure);

}  // namespace wexa
