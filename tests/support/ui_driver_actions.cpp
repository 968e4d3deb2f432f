/*
 * Turns requests such as pressing a named control, typing or picking a tree row into pen and key
 * events for the current screen. An action aimed at a control first works out, in a Call on the UI
 * thread, where the widget is and whether the pen can reach it, and only then sends a press and a
 * release. A lookup that fails reports the failure itself and yields no spot, so nothing is
 * tapped. Compound actions build on simple ones, and their order counts: a list or a tree branch
 * has to be open before a row in it can be tapped.
 */
#include <algorithm>

#include "platform/system/utf8.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/device_dialogs.h"
#include "platform/ui/qt/key_codes.h"
#include "platform/ui/qt/scroll_widget.h"
#include "platform/ui/qt/theme.h"
#include "support/ui_input.h"
#include "support/ui_inspection.h"

namespace wexa {
namespace {

using namespace inspection;
using Spot = std::optional<QPoint>;  // on the screen; nothing after a failure

void SendPen(UiDriver& ui, QEvent::Type type, QPoint spot) {
  // The closure holds copies, so it does not depend on this call's arguments when it runs.
  ui.Start([=] { InjectPen(type, spot); });
}

void SendKey(UiDriver& ui, int code, const QString& text = {}, Qt::KeyboardModifiers held = {}) {
  // A key is a full stroke, and the release carries the same code, text and modifiers as the
  // press.
  for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
    ui.Start([=] { InjectKey(type, code, text, held); });
  }
}

// Taps where `aim`, run on the UI thread, says.
bool TapAt(UiDriver& ui, const std::function<Spot(ScreenWidget&)>& aim) {
  // The spot is worked out once, before the press, so the release lands on the same point even if
  // the press moves or closes the widget.
  const Spot spot = ui.Call([&]() -> Spot {
    if (ScreenWidget* screen = ScreenWidget::Current()) return aim(*screen);
    Fail("there is nothing to tap");
    return std::nullopt;
  });
  if (!spot) return false;
  SendPen(ui, QEvent::MouseButtonPress, *spot);
  SendPen(ui, QEvent::MouseButtonRelease, *spot);
  return true;
}

// A list that is still open is put away first, as it may hide the widget.
Spot Reach(ScreenWidget& screen, const QWidget& widget, QPoint point) {
  screen.PopupList().Close();
  const QPoint spot = widget.mapTo(&screen, point);
  const QWidget* hit = screen.childAt(spot);
  // childAt() skips widgets that let the mouse through, so the hit test could not find such a
  // widget and it is accepted as it is.
  const bool lets_through = widget.testAttribute(Qt::WA_TransparentForMouseEvents);
  // A hit on a child of the widget counts too. Outside the screen childAt() gives null, which ends
  // in the failure below.
  if (lets_through || (hit && (hit == &widget || widget.isAncestorOf(hit)))) return spot;
  Fail("the pen cannot reach what it should tap: it is covered or off the screen");
  return std::nullopt;
}

bool TapControl(UiDriver& ui, const Target& target, bool on_arrow = false) {
  return TapAt(ui, [&](ScreenWidget& screen) -> Spot {
    ControlWidget* control = RequireUsable(target);
    if (!control) return std::nullopt;
    const QRect whole = control->Widget().rect();
    return Reach(screen, control->Widget(),
                 (on_arrow ? theme::ComboArrowRect(whole) : whole).center());
  });
}

void TapPopupRow(UiDriver& ui, std::wstring_view text) {
  TapAt(ui, [&](ScreenWidget& screen) -> Spot {
    Popup& popup = screen.PopupList();
    std::string seen;
    // A closed list has no rows to try, so the loop ends at once and the failure names none. A
    // disabled row is passed over even when its caption fits.
    for (int row = 0; popup.IsOpen() && row < std::ssize(popup.Rows()); ++row) {
      const PopupRow& shown = popup.Rows()[row];
      if (shown.enabled && SameCaption(shown.text, text)) return popup.RevealRow(row).center();
      seen += " \"" + shown.text.toStdString() + (shown.enabled ? "\"" : "\" (disabled)");
    }
    Fail("cannot pick \"" + ToUtf8(text) + "\" among" + seen);
    // The list must not stay open after a failure, or it would cover what the test taps next.
    popup.Close();
    return std::nullopt;
  });
}

bool TapTreeRow(UiDriver& ui, const Target& target, std::span<const std::wstring> path,
                bool on_expander) {
  return TapAt(ui, [&](ScreenWidget& screen) -> Spot {
    auto* tree = As<TreeWidget>(RequireUsable(target));
    const TreeWidget::Node* node = tree ? RequireNode(*tree, path) : nullptr;
    if (!node) return std::nullopt;
    // The scroll has to come before RowRect(), whose result is a place in the viewport and so
    // depends on the scroll position.
    tree->scrollToItem(node);
    const QRect row = tree->RowRect(*node);
    // The column decides what the tap does: x = 1 meets the expander at the left edge, while the
    // far end of the row selects the entry. A row from 0 to 99 is tapped at 98.
    return Reach(screen, *tree->viewport(), {on_expander ? 1 : row.right() - 1, row.center().y()});
  });
}

// Opens the entries above the last one, from the root down, and leaves the last as it is: for {A,
// B, C} it sees to A, then to A/B. Each node is looked up anew, as the tap before may have changed
// the tree.
bool OpenTreeParents(UiDriver& ui, const Target& target, std::span<const std::wstring> path) {
  for (std::size_t depth = 1; depth < path.size(); ++depth) {
    const auto is_open = ui.Call([&]() -> std::optional<bool> {
      const auto* tree = As<TreeWidget>(RequireUsable(target));
      const TreeWidget::Node* node = tree ? RequireNode(*tree, path.first(depth)) : nullptr;
      return node ? std::optional(node->isExpanded()) : std::nullopt;
    });
    // No value means that the lookup failed and has reported it. An open entry is not tapped,
    // since a tap on its expander would close it.
    if (!is_open || !(*is_open || TapTreeRow(ui, target, path.first(depth), true))) return false;
  }
  return true;
}

// Takes a point relative to the front window and gives it relative to the screen.
QPoint OnScreen(UiDriver& ui, PixelPoint point) {
  return ToQt(ui.Front().ScreenRect().TopLeft() + point);
}

}  // namespace

void UiDriver::Press(const Target& target) {
  // A button without a size is for the keypad alone.
  const bool by_key = Call([&] {
    // Find() stays silent about a missing control. The call then falls through to TapControl(),
    // which reports it.
    ControlWidget* control = Find(target);
    if (!control || !control->TakesFocus() || !control->Widget().size().isEmpty()) return false;
    // The focus has to be set before Enter is sent, as the key goes to the screen's window and not
    // to a chosen control.
    control->Owner().Focus(*control);
    return true;
  });
  if (by_key) return PressKey(Key::kEnter);
  TapControl(*this, target);
}

void UiDriver::Tick(const Target& box, bool checked) {
  // A press flips the box, so it is sent only when the state differs.
  if (IsChecked(box) != checked) Press(box);
}

void UiDriver::Type(const Target& field, std::wstring_view text) {
  // Remembered before the tap, to notice a field that answers by opening a window of its own; the
  // keys would otherwise go to that window.
  const Window dialog = Front();
  if (!TapControl(*this, field)) return;
  if (Front() != dialog)
    return Call([] { Fail("the field opened a window instead of taking text"); });
  // Selecting everything makes the first typed character replace the old text. An empty text has
  // no such character, hence the Backspace.
  SendKey(*this, Qt::Key_A, {}, Qt::ControlModifier);
  text.empty() ? PressKey(Key::kBackspace) : TypeKeys(text);
}

void UiDriver::Choose(const Target& combo, std::wstring_view item) {
  // Only a tap on the arrow part is sure to ask for the list, and the row is sought only if that
  // tap was sent.
  if (TapControl(*this, combo, true)) TapPopupRow(*this, item);
}

void UiDriver::PickTreeEntry(const Target& tree, const TreePath& path) {
  if (OpenTreeParents(*this, tree, path)) TapTreeRow(*this, tree, path, false);
}

void UiDriver::ToggleTreeEntry(const Target& tree, const TreePath& path) {
  if (OpenTreeParents(*this, tree, path)) TapTreeRow(*this, tree, path, true);
}

// Pixels are too coarse to aim the thumb at one position among thousands.
void UiDriver::DragScrollBar(const Target& bar, int position) {
  Start([bar, position] {
    // Sets the position through the widget itself, so neither the pen nor the reach check takes
    // part.
    if (auto* widget = As<ScrollWidget>(RequireUsable(bar))) widget->setSliderPosition(position);
  });
}

void UiDriver::PressTitleOk() {
  TapAt(*this, [](ScreenWidget& screen) {
    return Reach(screen, screen.Title(), screen.Title().OkRect().center());
  });
}

void UiDriver::PressSoftKey(std::wstring_view caption, std::wstring_view item) {
  const std::vector<std::wstring> keys = SoftKeys();
  // SoftKeys() gives the left key first, or nothing at all without a menu bar. If both keys have
  // the same caption, the left one is pressed.
  const auto found = std::ranges::find_if(
      keys, [&](const std::wstring& key) { return SameCaption(ToQt(key), caption); });
  if (found == keys.end()) {
    return Call([&] { Fail("there is no soft key \"" + ToUtf8(caption) + '"'); });
  }
  PressKey(found == keys.begin() ? Key::kSoftLeft : Key::kSoftRight);
  if (!item.empty()) TapPopupRow(*this, item);
}

void UiDriver::ChooseFile(std::wstring_view path) {
  Type(kFileNameField, path);
  Press(kOkCommand);
}

void UiDriver::PenDown(PixelPoint point) {
  SendPen(*this, QEvent::MouseButtonPress, OnScreen(*this, point));
}

void UiDriver::PenMove(PixelPoint point) {
  SendPen(*this, QEvent::MouseMove, OnScreen(*this, point));
}

void UiDriver::PenUp(PixelPoint point) {
  SendPen(*this, QEvent::MouseButtonRelease, OnScreen(*this, point));
}

// With no steps, Drag() sends a press and a release at one point and no move between them.
void UiDriver::Tap(PixelPoint point) { Drag(point, point, 0); }

void UiDriver::Drag(PixelPoint from, PixelPoint to, int steps) {
  // The start is fixed once, and later points are offsets from it, so the drag keeps its course
  // even if the front window moves under the pen.
  const QPoint start = OnScreen(*this, from);
  const QPoint way = ToQt(to - from);
  SendPen(*this, QEvent::MouseButtonPress, start);
  for (int step = 1; step <= steps; ++step) {
    // Multiplying before dividing keeps the rounding from adding up. A way of 10 in 4 steps gives
    // 3, 5, 8 and 10, ending exactly on the goal.
    SendPen(*this, QEvent::MouseMove, start + way * step / steps);
  }
  SendPen(*this, QEvent::MouseButtonRelease, start + way);
}

void UiDriver::PressKey(Key key) {
  const int code = static_cast<int>(key);
  const auto* named = std::ranges::find(kKeyCodes, key, &std::pair<Qt::Key, Key>::second);
  // Only digits and the space carry text; the other keys are sent by their code alone.
  const bool prints = key >= Key::k0 ? key <= Key::k9 : key == Key::kSpace;
  // A key that the table does not list is sent with its own value as the Qt code.
  SendKey(*this, named == std::end(kKeyCodes) ? code : named->first,
          prints ? QString(QChar(code)) : QString());
}

void UiDriver::TypeKeys(std::wstring_view text) {
  for (const wchar_t character : text) {
    if (character == L'\n') {
      PressKey(Key::kEnter);
    } else if (character != L'\r') {
      // Qt numbers its letter keys by the capital, so "a" goes out with the code of "A" and the
      // text "a". No Shift is sent, so the case is in the text only. "\r\n" gives one Enter, as
      // the "\r" is dropped.
      const QString typed = ToQt(std::wstring_view(&character, 1));
      SendKey(*this, typed.toUpper().front().unicode(), typed);
    }
  }
}

void UiDriver::ResizeScreen(PixelSize size) {
  // A screen must exist, as Current() is used without a check.
  Start([size] { ScreenWidget::Current()->resize(ToQt(size)); });
}

}  // namespace wexa
