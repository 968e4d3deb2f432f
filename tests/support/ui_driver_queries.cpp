/*
 * Answers a test's questions about the current screen: which window is in front, what its
 * controls, trees and menus show, and whether its layout and focus are sound. Each reading is made
 * inside a Call on the UI thread and comes back as copies, so no widget pointer leaves that
 * thread. Questions that need their control go through Require, which fails the test and leads to
 * an empty or false answer, while the others take absence as an answer. EnabledMenuItems is the
 * exception that acts on the screen, opening a menu and closing it again.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include <QPainter>
#include <fstream>

#include "platform/gfx/qt_image.h"
#include "platform/ui/qt/button_widgets.h"
#include "platform/ui/qt/combo_widget.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/device_dialogs.h"
#include "support/ui_inspection.h"

namespace wexa {
namespace {

using namespace inspection;

// Rounding may let neighbours share this many pixels.
constexpr int kOverlapTolerance = 2;

// Null both without a screen and when the screen has nothing in front.
const Pane* FrontPane() {
  return ScreenWidget::Current() ? ScreenWidget::Current()->Front() : nullptr;
}

// The pointers still belong to the dialog, so they are good only within the Call that asked for
// them.
std::vector<ControlWidget*> VisibleControls() {
  std::vector<ControlWidget*> visible;
  if (const DialogPane* dialog = FrontDialog()) {
    for (const auto& control : dialog->Controls()) {
      // isHidden() tells whether the control itself was hidden. isVisible() would also be false
      // for a control whose parent is not shown.
      if (!control->Widget().isHidden()) visible.push_back(control.get());
    }
  }
  return visible;
}

// Walks depth first, from the first child along its siblings, and enters only open entries. An
// open "A" that holds "B" gives the lines "A" and "  B", and once "A" is closed just "A". The
// loops end where Find() gives null.
void AddTreeLines(const TreeWidget& tree, TreeEntry parent, const std::wstring& indent,
                  std::vector<std::wstring>& lines) {
  for (auto* node = tree.Find(tree.Child(parent, 0)); node;
       node = tree.Find(tree.Sibling(node->entry, 1))) {
    lines.push_back(indent + node->item.text);
    if (node->isExpanded()) AddTreeLines(tree, node->entry, indent + L"  ", lines);
  }
}

std::string NameOf(const ControlWidget& control) {
  // simplified() puts a caption of several lines on one line, so that a fault stays readable.
  return fmt::format("{} \"{}\"", control.Id(), control.Text().simplified().toStdString());
}

// The rectangles are relative to the parent widget, so both controls need the same parent for the
// answer to mean anything.
bool Overlap(ControlWidget& one, ControlWidget& other) {
  const QRect first = one.Widget().geometry();
  const QRect second = other.Widget().geometry();
  const QRect shared = first & second;
  // A group box may hold a control entirely, which is so when the shared part equals the other's
  // rectangle. A control that only crosses the frame still counts as overlapping.
  const bool grouped = (one.Kind() == ControlKind::kGroupBox && shared == second) ||
                       (other.Kind() == ControlKind::kGroupBox && shared == first);
  // Both sides of the shared part must exceed the tolerance: a strip of 100 by 2 pixels passes, a
  // patch of 3 by 3 does not.
  return !grouped && shared.width() > kOverlapTolerance && shared.height() > kOverlapTolerance;
}

}  // namespace

Window UiDriver::Front() {
  // A default Window stands for having nothing in front.
  return Call([] { return FrontPane() ? FrontPane()->Handle() : Window(); });
}

Window UiDriver::Main() {
  return Call([] {
    const Pane* main = ScreenWidget::Current() ? ScreenWidget::Current()->Main() : nullptr;
    return main ? main->Handle() : Window();
  });
}

std::wstring UiDriver::Title() {
  return Call([] { return FrontPane() ? FrontPane()->Title().toStdWString() : std::wstring(); });
}

int UiDriver::DialogId() {
  // Gives 0 for the main window as well as for no screen.
  return Call([] { return FrontDialog() ? FrontDialog()->TemplateId() : 0; });
}

int UiDriver::Depth() {
  return Call([] { return ScreenWidget::Current() ? ScreenWidget::Current()->DialogCount() : 0; });
}

std::wstring UiDriver::BoxText() {
  return Call([] {
    // Find() instead of Require(): a missing label is no failure and reads the same as an empty
    // one.
    const ControlWidget* label = Find(kBoxTextLabel);
    return label ? label->Text().toStdWString() : std::wstring();
  });
}

std::wstring UiDriver::Text(const Target& target) {
  return Call([&] {
    const ControlWidget* control = Require(target);
    return control ? control->Text().toStdWString() : std::wstring();
  });
}

bool UiDriver::IsVisible(const Target& target) {
  return Call([&] {
    // A control that does not exist is simply not visible, so this can be asked about something
    // that may be gone.
    ControlWidget* control = Find(target);
    return control && !control->Widget().isHidden();
  });
}

bool UiDriver::IsEnabled(const Target& target) {
  return Call([&] {
    ControlWidget* control = Require(target);
    return control && control->Widget().isEnabled();
  });
}

bool UiDriver::IsChecked(const Target& box) {
  return Call([&] {
    // As() passes null through in silence, so a missing box is reported once, by Require(), and
    // then reads as unchecked.
    const auto* check = As<CheckWidget>(Require(box));
    return check && check->IsChecked();
  });
}

int UiDriver::FocusedId() {
  // Front() makes a Call of its own inside this one, so Call has to work when it is already on the
  // UI thread.
  return Call([this] { return Dialog(Front()).FocusedId(); });
}

bool UiDriver::IsListOpen() {
  return Call(
      [] { return ScreenWidget::Current() && ScreenWidget::Current()->PopupList().IsOpen(); });
}

std::vector<std::wstring> UiDriver::Items(const Target& combo) {
  return Call([&] {
    std::vector<std::wstring> items;
    const auto* list = As<ComboWidget>(Require(combo));
    // Without a list the condition fails at once, and the answer is empty.
    for (int i = 0; list && i < list->count(); ++i)
      items.push_back(list->itemText(i).toStdWString());
    return items;
  });
}

std::vector<std::wstring> UiDriver::TreeLines(const Target& tree) {
  return Call([&] {
    std::vector<std::wstring> lines;
    if (auto* widget = As<TreeWidget>(Require(tree))) {
      AddTreeLines(*widget, TreeEntry::kNone, L"", lines);
    }
    return lines;
  });
}

std::wstring UiDriver::TreeSelection(const Target& tree) {
  return Call([&] {
    const auto* widget = As<TreeWidget>(Require(tree));
    const TreeWidget::Node* node = widget ? widget->Find(widget->Selection()) : nullptr;
    return node ? node->item.text : std::wstring();
  });
}

// Gives the row of the selection counted from 0 over the rows that can be seen. With "A" open over
// "B" and followed by "C", choosing "C" gives 2; once "A" is closed, "C" gives 1 and "B" gives -1.
int UiDriver::TreeSelectionLine(const Target& tree) {
  return Call([&] {
    const auto* widget = As<TreeWidget>(Require(tree));
    const TreeWidget::Node* chosen = widget ? widget->Find(widget->Selection()) : nullptr;
    int line = 0;
    for (const QTreeWidgetItem* item = widget ? widget->topLevelItem(0) : nullptr; item;
         item = widget->itemBelow(item), ++line) {
      if (item == chosen) return line;
    }
    return -1;
  });
}

std::vector<ControlInfo> UiDriver::Controls() {
  return Call([] {
    std::vector<ControlInfo> controls;
    for (ControlWidget* control : VisibleControls()) {
      // A plain cast, as most kinds of control are no check box and As() would fail the test for
      // them.
      const auto* check = dynamic_cast<const CheckWidget*>(control);
      controls.push_back({control->Id(), control->Kind(), control->Text().toStdWString(),
                          FromQt(control->Widget().geometry()), control->Widget().isEnabled(),
                          check && check->IsChecked(), control->IsFocused()});
    }
    return controls;
  });
}

std::vector<std::wstring> UiDriver::SoftKeys() {
  return Call([]() -> std::vector<std::wstring> {
    if (!FrontPane() || !FrontPane()->MenuBar()) return {};
    const MenuBarTemplate& bar = *FrontPane()->MenuBar();
    // The order matters: PressSoftKey() takes the first for the left key and the second for the
    // right one.
    return {std::wstring(bar.left.text), std::wstring(bar.right.text)};
  });
}

std::vector<std::wstring> UiDriver::EnabledMenuItems(std::wstring_view soft_key) {
  PressSoftKey(soft_key);
  return Call([] {
    std::vector<std::wstring> items;
    // The key may carry out a command instead of opening a menu; then there are no items to give.
    if (!ScreenWidget::Current() || !ScreenWidget::Current()->PopupList().IsOpen()) return items;
    Popup& menu = ScreenWidget::Current()->PopupList();
    for (const PopupRow& row : menu.Rows()) {
      if (row.enabled) items.push_back(row.text.toStdWString());
    }
    // Closed only after the captions are copied, so that the menu does not cover the screen for
    // the next action.
    menu.Close();
    return items;
  });
}

std::vector<std::string> UiDriver::LayoutFaults() {
  return Call([] {
    std::vector<ControlWidget*> controls = VisibleControls();
    // isNull() holds when width and height are both 0, so only controls without any size are left
    // out; one that is 0 by 10 is still checked.
    std::erase_if(controls, [](ControlWidget* one) { return one->Widget().size().isNull(); });
    std::vector<std::string> faults;
    for (std::size_t i = 0; i < controls.size(); ++i) {
      ControlWidget& control = *controls[i];
      if (!control.Owner().rect().contains(control.Widget().geometry())) {
        faults.push_back(NameOf(control) + " leaves its dialog");
      }
      if (control.ClipsCaption()) faults.push_back(NameOf(control) + " clips its caption");
      // Comparing only with the controls after this one reports each pair once. For the last
      // control the span is empty.
      for (ControlWidget* other : std::span(controls).subspan(i + 1)) {
        if (Overlap(control, *other))
          faults.push_back(NameOf(control) + " overlaps " + NameOf(*other));
      }
    }
    return faults;
  });
}

// An empty answer means that the focus is in sight, or that no dialog is in front. The checks go
// from the outside in: a focused control, its place in the dialog, then for a tree the entries
// above the chosen one, and last the scroll position.
std::string UiDriver::UnseenFocus() {
  return Call([]() -> std::string {
    const DialogPane* dialog = FrontDialog();
    if (!dialog) return "";
    ControlWidget* focused = dialog->Focused();
    if (!focused) return "no control has the focus";
    const QWidget& widget = focused->Widget();
    // mapTo() gives the place within the dialog even for a widget nested in another one.
    const QRect place(widget.mapTo(dialog, QPoint()), widget.size());
    // A button without a place of its own stands for a box that the dialog draws, with the focus.
    const bool drawn_box = focused->Kind() == ControlKind::kButton && place.isEmpty();
    if (widget.isHidden() || (!drawn_box && !dialog->rect().intersects(place))) {
      return NameOf(*focused) + " has the focus out of sight";
    }
    const auto* tree = dynamic_cast<const TreeWidget*>(focused);
    const TreeWidget::Node* chosen = tree ? tree->Find(tree->Selection()) : nullptr;
    if (!chosen) return "";
    // One closed entry at any level above hides the chosen one, so the walk goes up to the root.
    for (const QTreeWidgetItem* above = chosen->parent(); above; above = above->parent()) {
      if (!above->isExpanded()) return "the chosen entry of " + NameOf(*focused) + " is closed in";
    }
    // A row that shows in part is enough, as the rectangles need only intersect.
    if (!tree->viewport()->rect().intersects(tree->RowRect(*chosen))) {
      return "the chosen entry of " + NameOf(*focused) + " is scrolled away";
    }
    return "";
  });
}

std::string UiDriver::Describe() { return Call(DescribeScreen); }

Bitmap UiDriver::Screenshot() {
  return Call([] {
    ScreenWidget* screen = ScreenWidget::Current();
    if (!screen) return Bitmap();
    Bitmap shot(FromQt(screen->size()));
    QImage image = AsImage(shot);
    // The picture reaches `shot` through `image`, which has to work on the same pixels. The
    // painter is a temporary, so it is finished before `shot` is returned.
    QPainter(&image).drawPixmap(screen->rect(), screen->grab());
    return shot;
  });
}

void UiDriver::SaveScreenshot(const std::string& host_path) {
  const std::vector<std::uint8_t> png = EncodePng(Screenshot());
  std::ofstream file(host_path, std::ios::binary);
  file.write(reinterpret_cast<const char*>(png.data()), std::ssize(png));
  // The flush forces buffered bytes out, so that a write error shows here; a file that did not
  // open fails the same check.
  EXPECT_TRUE(file.flush()) << "cannot write " << host_path;
}

}  // namespace wexa
