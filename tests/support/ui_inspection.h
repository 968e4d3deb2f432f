#pragma once

#include <QPoint>
#include <optional>

#include "platform/ui/qt/dialog_pane.h"
#include "platform/ui/qt/screen_widget.h"
#include "platform/ui/qt/tree_widget.h"
#include "support/ui_driver.h"

// The driver's eyes, on the UI thread.
namespace wexa::inspection {

// Null when the main window is in front, or there is no screen.
DialogPane* FrontDialog();
std::string DescribeScreen();
// Fails the test, and shows what is on the screen.
void Fail(const std::string& what);

bool SameCaption(const QString& shown, std::wstring_view wanted);
// A visible control is preferred to a hidden one of the same caption.
ControlWidget* Find(const Target& target);
// These fail the test when they give null.
ControlWidget* Require(const Target& target);
ControlWidget* RequireUsable(const Target& target);
TreeWidget::Node* RequireNode(const TreeWidget& tree, std::span<const std::wstring> path);

template <typename Type>
Type* As(ControlWidget* control) {
  Type* typed = dynamic_cast<Type*>(control);
  if (control && !typed) Fail("control " + std::to_string(control->Id()) + " is of another kind");
  return typed;
}

}  // namespace wexa::inspection
