/*
 * Makes up random input for a running UI and plays it. Each event starts with a decision taken
 * through the driver's Call, which looks at what is in front and gives back a Gesture, a named
 * list of steps. Act prints that name and then starts the steps one after another, with the UI at
 * rest between them. Use counts and a few counters last from one event to the next: they draw the
 * choice to neglected controls and lead out of dialogs that have held it for long.
 */
#include "support/monkey.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <tuple>

#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/device_dialogs.h"
#include "platform/ui/qt/theme.h"
#include "support/ui_input.h"
#include "support/ui_inspection.h"

namespace wexa {
namespace {

using namespace inspection;

// Down, Return and F1 stand in two of the sixteen places each, which gives them twice the chance
// of the others.
constexpr Qt::Key kKeys[] = {Qt::Key_Up,    Qt::Key_Down,   Qt::Key_Down,   Qt::Key_Left,
                             Qt::Key_Right, Qt::Key_Return, Qt::Key_F1,     Qt::Key_F2,
                             Qt::Key_F8,    Qt::Key_Return, Qt::Key_Tab,    Qt::Key_Backspace,
                             Qt::Key_F1,    Qt::Key_Space,  Qt::Key_Delete, Qt::Key_Escape};

// After so many events in one dialog, or away from the main window, it starts to leave.
constexpr int kPatienceInDialog = 40;
constexpr int kPatienceAway = 150;

// One event: its name, and its steps, after each of which the UI comes to rest.
struct Gesture {
  std::string name;
  std::vector<std::function<void()>> steps;  // an empty one is a pause

  // The step copies its arguments, because it runs after the decision has returned. The result
  // refers to this same object, so a chain can be returned by move, while a call on a named
  // gesture whose result is dropped just adds to it.
  Gesture&& Pen(QEvent::Type type, QPoint spot) {
    steps.emplace_back([=] { InjectPen(type, spot); });
    return std::move(*this);
  }
  Gesture&& Tap(QPoint spot) {
    return Pen(QEvent::MouseButtonPress, spot).Pen(QEvent::MouseButtonRelease, spot);
  }
  // Press and release are separate steps, so the UI comes to rest while the key is down.
  Gesture&& Hit(int code, const QString& text = {}, Qt::KeyboardModifiers held = {}) {
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
      steps.emplace_back([=] { InjectKey(type, code, text, held); });
    }
    return std::move(*this);
  }
};

Gesture Named(std::string name) { return {std::move(name)}; }

ScreenWidget& TheScreen() { return *ScreenWidget::Current(); }

// `part` is in the widget's own coordinates. mapTo requires the screen to be an ancestor of the
// widget.
QRect OnScreen(const QWidget& widget, const QRect& part) {
  return part.translated(widget.mapTo(&TheScreen(), QPoint()));
}

QRect PlaceOf(ControlWidget& control) {
  return OnScreen(control.Widget(), control.Widget().rect());
}

// How many times as often as a button it is worth working a control; 0: it takes no input.
int Interest(ControlWidget& control) {
  if (control.Widget().isHidden() || !control.Widget().isEnabled()) return 0;
  switch (control.Kind()) {
    case ControlKind::kLabel:
    case ControlKind::kGroupBox: return 0;
    case ControlKind::kTree: return 5;
    default: return 1;
  }
}

}  // namespace

// Holds the state that lasts between events. Decide and the methods below it read widgets, so they
// run inside Call; Act waits for them meanwhile, which is why the counters need no lock.
class Monkey::Mind {
 public:
  Mind(UiDriver& ui, Dice& dice, MonkeyHabits habits)
      : ui_(ui), dice_(dice), habits_(std::move(habits)) {}

  void Act() {
    const Gesture gesture = ui_.Call([this] { return Decide(); });
    std::puts(gesture.name.c_str());
    // Without the flush, a crash in one of the steps could lose the line that names it.
    std::fflush(stdout);
    for (const std::function<void()>& step : gesture.steps) {
      if (!step) {
        // The pause is spent on the calling thread, so the UI thread stays free to run its timers.
        habits_.linger();
        ui_.WaitForIdle();
        continue;
      }
      // The taboo is looked for again before each step, since the step before may have brought the
      // box up. If the press of a tap opens it, the release of that tap gives way to an Escape.
      ui_.Start([this, step] { AtTaboo() ? Refuse() : step(); });
    }
  }

  std::set<int> reached;

 private:
  bool AtTaboo() const {
    const ControlWidget* text = Find(kBoxTextLabel);
    return text && text->Text().contains(ToQt(habits_.taboo));
  }

  static void Refuse() { InjectKey(QEvent::KeyPress, Qt::Key_Escape, {}, {}); }

  Gesture Decide() {
    DialogPane* dialog = FrontDialog();
    const Window front = TheScreen().Front()->Handle();
    // The first count starts again at 0 when another window comes to the front. The second runs on
    // from dialog to dialog and returns to 0 only when no dialog is in front.
    events_in_front_ = std::exchange(front_, front) == front ? events_in_front_ + 1 : 0;
    events_away_ = dialog ? events_away_ + 1 : 0;
    if (!dialog) return OnMainWindow();

    // Boxes and the device's own dialogs have no template and give 0, so they are not noted.
    if (dialog->TemplateId() != 0) reached.insert(dialog->TemplateId());
    // A message box is named by its text, other dialogs by their title. A line may read: 12
    // "Setup": press on 3 "Apply".
    const QString where =
        Find(kBoxTextLabel) ? Find(kBoxTextLabel)->Text().simplified() : dialog->Title();
    Gesture gesture = InDialog(*dialog);
    gesture.name =
        fmt::format("{} \"{}\": {}", dialog->TemplateId(), where.toStdString(), gesture.name);
    return gesture;
  }

  Gesture OnMainWindow() {
    if (dice_.OneIn(12)) return Named("Enter").Hit(Qt::Key_Return);
    return dice_.OneIn(3) ? AnyKey() : AnyStroke(TheScreen().Front()->geometry());
  }

  // The order of the checks is their priority: an open list lies over the dialog and comes first,
  // then leaving, then finishing a file choice, and only then the controls.
  Gesture InDialog(DialogPane& dialog) {
    if (TheScreen().PopupList().IsOpen() && !dice_.OneIn(6)) return PickFromPopup();
    // The count is 0 at the first event in a window, so the first limit takes hold at the 42nd.
    // Half of the later events still do something else, for dialogs that do not yield to Escape.
    if ((events_in_front_ > kPatienceInDialog || events_away_ > kPatienceAway) && dice_.OneIn(2)) {
      return Named("leave").Hit(Qt::Key_Escape);
    }
    if (const auto gesture = FollowThrough(dialog)) return *gesture;
    if (dice_.OneIn(dialog.MenuBar() ? 10 : 60)) {
      return Named("soft key").Hit(dice_.OneIn(2) ? Qt::Key_F1 : Qt::Key_F2);
    }
    if (dice_.OneIn(100)) return TitleOk();
    if (dice_.OneIn(8)) return AnyKey();
    // One time in eight the controls are passed over, and the stroke lands anywhere in the dialog.
    // The same happens when no control takes input.
    ControlWidget* control = dice_.OneIn(8) ? nullptr : LeastUsedControl(dialog);
    if (!control) return AnyStroke(dialog.geometry());
    Gesture gesture = Work(*control);
    gesture.name += fmt::format(" on {} \"{}\"", control->Id(),
                                control->Text().simplified().left(30).toStdString());
    return gesture;
  }

  // Choosing a file takes steps that chance would seldom put together.
  std::optional<Gesture> FollowThrough(const DialogPane& dialog) {
    // Taken and cleared in one go, so a picked leaf counts for one call only, whichever way that
    // call ends.
    const bool picked_leaf = std::exchange(picked_leaf_, false);
    if (ControlWidget* name = dialog.FindControl(kFileNameField); name && dice_.OneIn(4)) {
      return TypeInto(PlaceOf(*name), habits_.files).Hit(Qt::Key_Return);
    }
    ControlWidget* ok = dialog.FindControl(kOkCommand);
    if (picked_leaf && ok && ok->Text() == "OK" && dice_.OneIn(2))
      return Named("confirm").Tap(PlaceOf(*ok).center());
    return std::nullopt;
  }

  // With some luck in the count, so that the order varies.
  ControlWidget* LeastUsedControl(const DialogPane& dialog) {
    // Gives a reference into the map, where a control seen for the first time starts at 0. The
    // title is part of the key because boxes share template 0.
    const auto uses = [&](const ControlWidget& control) -> int& {
      return uses_[{dialog.TemplateId(), dialog.Title(), control.Id()}];
    };
    ControlWidget* best = nullptr;
    int lowest = 0;
    for (const auto& control : dialog.Controls()) {
      if (Interest(*control) == 0) continue;
      // The lowest score wins. With a draw of 50, an unused button scores 1 * 50 / 1 = 50, and so
      // does a tree used four times, 5 * 50 / 5. Without the + 1, unused controls would all score
      // 0 and the first would always win.
      const int count = (uses(*control) + 1) * dice_.Between(10, 100) / Interest(*control);
      if (best && count >= lowest) continue;
      best = control.get();
      lowest = count;
    }
    if (best) ++uses(*best);
    return best;
  }

  Gesture Work(ControlWidget& control) {
    const QRect place = PlaceOf(control);
    switch (control.Kind()) {
      case ControlKind::kEdit: return TypeInto(place, habits_.texts);
      case ControlKind::kComboBox:
        if (dice_.OneIn(2)) return TypeInto(place, habits_.texts);
        return Named("open").Tap(theme::ComboArrowRect(place).center());
      case ControlKind::kTree: return PickFromTree(static_cast<TreeWidget&>(control));
      case ControlKind::kScrollBar: return AnyStroke(place);
      default:
        // A control without any area cannot be tapped, so it gets the focus now, while deciding,
        // and the Return follows as the gesture.
        if (!place.isEmpty()) return Named("press").Tap(place.center());
        if (control.TakesFocus()) control.Owner().Focus(control);
        return Named("press by key").Hit(Qt::Key_Return);
    }
  }

  // In one step, and only while a dialog is in front: a dialog that has closed by itself meanwhile
  // would leave the tap to the map's own OK, which quits at once.
  static Gesture TitleOk() {
    const QPoint spot = OnScreen(TheScreen().Title(), TheScreen().Title().OkRect()).center();
    Gesture gesture = Named("title ok");
    gesture.steps.emplace_back([spot] {
      if (!FrontDialog()) return;
      InjectPen(QEvent::MouseButtonPress, spot);
      InjectPen(QEvent::MouseButtonRelease, spot);
    });
    return gesture;
  }

  // A text goes in at one stroke, as an input method sends it.
  Gesture TypeInto(const QRect& field, const std::vector<std::wstring>& texts) {
    const QString text = ToQt(dice_.Among(texts));
    // The tap brings the pen to the field first. Ctrl+A then mostly selects the old text so that
    // the new one replaces it; one time in five it is left out and the text joins what is there.
    Gesture gesture = Named("type \"" + text.left(40).toStdString() + '"').Tap(field.center());
    if (!dice_.OneIn(5)) gesture.Hit(Qt::Key_A, {}, Qt::ControlModifier);
    // An empty text has nothing to send, so Backspace deletes the selection instead.
    return text.isEmpty() ? gesture.Hit(Qt::Key_Backspace) : gesture.Hit(Qt::Key_unknown, text);
  }

  Gesture PickFromPopup() {
    Popup& popup = TheScreen().PopupList();
    if (popup.Rows().empty()) return AnyKey();
    const int row = dice_.Below(static_cast<int>(popup.Rows().size()));
    return Named("pick " + popup.Rows()[row].text.toStdString()).Tap(popup.RevealRow(row).center());
  }

  Gesture PickFromTree(TreeWidget& tree) {
    std::vector<QTreeWidgetItem*> rows;
    // itemBelow follows the rows as displayed, so entries inside closed parents are not offered.
    // An empty tree gives no first row and leaves the list empty.
    for (auto* row = tree.topLevelItem(0); row; row = tree.itemBelow(row)) rows.push_back(row);
    if (rows.empty() || dice_.OneIn(10)) return AnyStroke(PlaceOf(tree));
    const auto& node = static_cast<const TreeWidget::Node&>(*dice_.Among(rows));
    // Scrolling comes before the rectangles are asked for, since it moves the rows.
    tree.scrollToItem(&node);
    // A closed parent is toggled one time in two, an open one only one time in six, so the tree
    // tends to open up. A leaf is never toggled.
    const bool toggle = node.childCount() > 0 && dice_.OneIn(node.isExpanded() ? 6 : 2);
    picked_leaf_ = node.childCount() == 0;
    const QRect part = toggle ? tree.ExpanderRect(node) : tree.RowRect(node);
    const QPoint spot = OnScreen(*tree.viewport(), part).center();
    Gesture gesture = Named((toggle ? "toggle " : "pick ") + node.text.toStdString()).Tap(spot);
    return dice_.OneIn(8) ? gesture.Tap(spot) : std::move(gesture);
  }

  Gesture AnyKey() {
    if (dice_.OneIn(4)) {
      const char digit = static_cast<char>(dice_.Between('0', '9'));
      // Qt's codes for the digit keys equal the ASCII codes, so the character serves as both code
      // and text.
      return Named(fmt::format("key {}", digit)).Hit(digit, QString(digit));
    }
    const Qt::Key key = dice_.Among(kKeys);
    return Named("key " + QKeySequence(key).toString().toStdString()).Hit(key);
  }

  Gesture AnyStroke(const QRect& area) {
    QPoint spot = area.topLeft() + QPoint{dice_.Below(area.width()), dice_.Below(area.height())};
    // Copies the spot as it is now, so the name of a drag tells where it began, though `spot`
    // moves on below.
    const auto named = [spot](std::string_view kind) {
      return Named(fmt::format("{} at {},{}", kind, spot.x(), spot.y()));
    };
    if (dice_.OneIn(2)) return named("tap").Tap(spot);
    if (dice_.OneIn(4)) return named("double tap").Tap(spot).Tap(spot);
    const bool held = dice_.OneIn(4);
    Gesture gesture = named(held ? "long press" : "drag").Pen(QEvent::MouseButtonPress, spot);
    // The empty step makes Act linger while the pen is down.
    if (held) gesture.steps.emplace_back();
    for (int moves = held ? 0 : dice_.Between(2, 3); moves > 0; --moves) {
      // Each move starts from the last one and may leave the area; the release comes where the
      // final move ended.
      spot += QPoint{dice_.Between(-90, 90), dice_.Between(-90, 90)};
      gesture.Pen(QEvent::MouseMove, spot);
    }
    // Now and then the other hand is quicker than the pen.
    if (dice_.OneIn(10)) gesture.Hit(dice_.Among(kKeys));
    return gesture.Pen(QEvent::MouseButtonRelease, spot);
  }

  UiDriver& ui_;
  Dice& dice_;
  const MonkeyHabits habits_;
  std::map<std::tuple<int, QString, int>, int> uses_;  // by template, title and control
  Window front_;
  bool picked_leaf_ = false;
  int events_in_front_ = 0;
  int events_away_ = 0;
};

Monkey::Monkey(UiDriver& ui, Dice& dice, MonkeyHabits habits)
    : mind_(std::make_unique<Mind>(ui, dice, std::move(habits))) {}

// Defined here because unique_ptr can delete a Mind only where the class is complete.
Monkey::~Monkey() = default;

void Monkey::Act() { mind_->Act(); }

const std::set<int>& Monkey::DialogsReached() const { return mind_->reached; }

}  // namespace wexa
