/*
 * Finds controls and tree entries for the driver and reports what it cannot find. Find() looks in
 * the front dialog by id or by caption; Require() adds a failure for null, and RequireUsable()
 * another for a hidden or disabled control. Each failure goes through Fail(), which adds a
 * description of the screen.
 */
#include "support/ui_inspection.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "platform/system/utf8.h"
#include "platform/ui/qt/convert.h"

namespace wexa::inspection {
namespace {

std::string NameOf(const Target& target) {
  return target.id ? std::to_string(*target.id) : '"' + ToUtf8(target.caption) + '"';
}

// By how well a control answers to a caption: something to press comes before a label.
int Rank(ControlWidget& control) {
  const bool pressable = control.Kind() == ControlKind::kButton ||
                         control.Kind() == ControlKind::kCheckBox ||
                         control.Kind() == ControlKind::kRadioButton;
  // Being visible weighs more than being pressable: a hidden label gets 1, a hidden button 2, a
  // visible label 3 and a visible button 4.
  return 1 + (pressable ? 1 : 0) + (control.Widget().isHidden() ? 0 : 2);
}

}  // namespace

DialogPane* FrontDialog() {
  const ScreenWidget* screen = ScreenWidget::Current();
  return screen ? dynamic_cast<DialogPane*>(screen->Front()) : nullptr;
}

std::string DescribeScreen() {
  const ScreenWidget* screen = ScreenWidget::Current();
  if (!screen || !screen->Front()) return "no window is open";
  const DialogPane* dialog = FrontDialog();
  if (!dialog) return "the main window is in front";
  std::string text = fmt::format("dialog {} \"{}\" is in front:", dialog->TemplateId(),
                                 dialog->Title().toStdString());
  for (const auto& control : dialog->Controls()) {
    const QWidget& widget = control->Widget();
    text += fmt::format("\n  {} \"{}\"{}{}{}", control->Id(), control->Text().toStdString(),
                        widget.isHidden() ? " hidden" : "", widget.isEnabled() ? "" : " disabled",
                        control->IsFocused() ? " focused" : "");
  }
  return text;
}

// ADD_FAILURE() does not end the test, so callers go on and must return an empty result
// themselves.
void Fail(const std::string& what) { ADD_FAILURE() << what << "; " << DescribeScreen(); }

bool SameCaption(const QString& shown, std::wstring_view wanted) {
  // Both sides are simplified, so line breaks and runs of spaces do not matter, but case does.
  return shown.simplified() == ToQt(wanted).simplified();
}

ControlWidget* Find(const Target& target) {
  const DialogPane* dialog = FrontDialog();
  if (!dialog) return nullptr;
  // An id settles the search; the caption is then not looked at.
  if (target.id) return dialog->FindControl(*target.id);
  ControlWidget* best = nullptr;
  for (const auto& control : dialog->Controls()) {
    if (!SameCaption(control->Text(), target.caption)) continue;
    // Only a better rank replaces the match, so among equals the first control wins.
    if (!best || Rank(*control) > Rank(*best)) best = control.get();
  }
  return best;
}

ControlWidget* Require(const Target& target) {
  ControlWidget* control = Find(target);
  if (!control) Fail("there is no control " + NameOf(target));
  return control;
}

ControlWidget* RequireUsable(const Target& target) {
  ControlWidget* control = Require(target);
  // A null from Require() is passed on as it is, for its failure is already reported.
  if (!control || (control->Widget().isEnabled() && !control->Widget().isHidden())) return control;
  Fail("control " + NameOf(target) + " is hidden or disabled");
  return nullptr;
}

TreeWidget::Node* RequireNode(const TreeWidget& tree, std::span<const std::wstring> path) {
  TreeEntry entry = TreeEntry::kNone;
  for (const std::wstring& text : path) {
    // Each name is sought among the children of the entry found before, and the first sibling that
    // fits is taken.
    entry = tree.Child(entry, 0);
    std::string seen;
    while (entry != TreeEntry::kNone && !SameCaption(tree.Find(entry)->text, text)) {
      seen += " \"" + tree.Find(entry)->text.toStdString() + '"';
      entry = tree.Sibling(entry, 1);
    }
    if (entry == TreeEntry::kNone) {
      Fail("the tree has no entry " + NameOf(text) + " among" + seen);
      // `entry` is kNone here, for which Find() has to give null.
      break;
    }
  }
  return tree.Find(entry);
}

}  // namespace wexa::inspection
