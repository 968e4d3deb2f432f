/*
 * Runs drop lists and editable combo boxes on top of QComboBox, which keeps the items and the
 * current index, while the list itself is shown in the screen's pop-up. What the user picks, by
 * pop-up, arrow key or typed letters, goes through Choose, which selects and then notifies the
 * dialog. Select and SetText change the state without a notification.
 */
#include "platform/ui/qt/combo_widget.h"

#include <QLineEdit>
#include <QPainter>
#include <algorithm>

#include "platform/ui/qt/dialog_pane.h"
#include "platform/ui/qt/fitted_text.h"
#include "platform/ui/qt/screen_widget.h"
#include "platform/ui/qt/theme.h"

namespace wexa {

using theme::Scaled;

ComboWidget::ComboWidget(DialogPane& dialog, const ControlTemplate& layout)
    : ControlOf(dialog, dialog, layout) {
  // Typing the first letters of an item picks it.
  connect(this, &QComboBox::activated, [this](int index) { Choose(index); });
  if (Kind() == ControlKind::kComboBox) {
    // This comes first, since lineEdit() is null until the box is editable.
    setEditable(true);
    setCompleter(nullptr);
    setInsertPolicy(NoInsert);
    lineEdit()->setContextMenuPolicy(Qt::NoContextMenu);
    // Left connected, leaving the field would pick the item of the same text.
    disconnect(lineEdit(), &QLineEdit::editingFinished, this, nullptr);
    // textEdited reports the user's typing but not setEditText, so SetText sends no event.
    connect(lineEdit(), &QLineEdit::textEdited, [this] { Notify({WindowEvent::kTextChanged}); });
  }
  setFocusPolicy(Qt::StrongFocus);
}

void ComboWidget::SetText(const QString& text) {
  const int index = findText(text);
  // Without a match a drop list keeps its selection, while a combo box drops it and takes the text
  // as typed. The text is set afterwards because changing the index overwrites it.
  if (index >= 0 || isEditable()) Select(index);
  setEditText(text);
}

KeyUse ComboWidget::UseKey(Key key) {
  if (key == Key::kEnter || (key == Key::kSpace && !isEditable())) {
    // With its list closed, a combo box leaves Enter to the dialog; with it open, Enter closes the
    // list.
    if (isEditable() && !IsListShown()) return KeyUse::kNotMine;
    ShowList(!IsListShown());
    return KeyUse::kUsed;
  }
  if (key != Key::kLeft && key != Key::kRight) return KeyUse::kNotMine;
  if (isEditable()) return KeyUse::kForQt;
  // The selection stops at either end. With nothing selected the index is -1, so Right picks item
  // 0 and Left does nothing.
  const int next = Selection() + (key == Key::kLeft ? -1 : 1);
  if (next >= 0 && next < count()) Choose(next);
  return KeyUse::kUsed;
}

void ComboWidget::Clear() {
  // The pop-up holds its own copy of the rows, so left open it would offer items that are gone.
  ShowList(false);
  clear();
}

// Finds the place after the last item that is not greater, ignoring case, so equal texts stay in
// order of arrival. Adding "BETA" to "Alpha", "beta", "Gamma" gives 2. The items must already be
// sorted.
int ComboWidget::SortedPlace(const QString& text) const {
  int low = 0;
  for (int high = count(); low < high;) {
    const int middle = (low + high) / 2;
    if (text.compare(itemText(middle), Qt::CaseInsensitive) < 0) {
      high = middle;
    } else {
      low = middle + 1;
    }
  }
  return low;
}

int ComboWidget::Add(const QString& text) {
  const int index = Has(kSorted) ? SortedPlace(text) : count();
  const bool had_selection = currentIndex() >= 0;
  // Changing the index replaces the text of a combo box, so what was typed is kept here and put
  // back below.
  const QString shown = currentText();
  insertItem(index, text);
  // Qt selects the first item of its own accord.
  if (!had_selection) setCurrentIndex(ComboBox::kNoItem);
  setEditText(shown);
  return index;
}

int ComboWidget::Selection() const {
  // Qt's index stays on the old item while the user types. With "North" selected and "Northern"
  // typed, the answer is no item.
  const bool typed_over = isEditable() && currentText() != itemText(currentIndex());
  return typed_over ? ComboBox::kNoItem : currentIndex();
}

void ComboWidget::Select(int index) {
  setCurrentIndex(index >= 0 && index < count() ? index : ComboBox::kNoItem);
  if (IsListShown()) ScreenWidget::Current()->PopupList().SetCurrent(currentIndex());
}

void ComboWidget::Choose(int index) {
  Select(index);
  Notify({WindowEvent::kItemChosen});
}

bool ComboWidget::IsListShown() const {
  return ScreenWidget::Current()->PopupList().IsOpenFor(this);
}

void ComboWidget::ShowList(bool shown) {
  ScreenWidget& screen = *ScreenWidget::Current();
  if (!shown && IsListShown()) screen.PopupList().Close();
  if (!shown || !Owner().IsInFront()) return;
  PopupContent list{.owner = this,
                    .anchor = geometry().translated(Owner().pos()),
                    .font = LargestFont(),
                    .current = Selection(),
                    .on_pick = [this](int index) { Choose(index); }};
  for (int index = 0; index < count(); ++index) list.rows.push_back({itemText(index)});
  screen.OpenPopup(std::move(list));
}

void ComboWidget::FollowFont() { Place(place_with_list_); }

void ComboWidget::Place(const QRect& place) {
  // The given height includes the open list, and the widget takes one line of it: 21 of 100 for a
  // font height of 15 and Scaled(6) at 6. The full place is kept so that a larger font can make
  // the widget taller again.
  place_with_list_ = place;
  const int one_line = fontMetrics().height() + Scaled(6);
  setGeometry(place.x(), place.y(), place.width(), std::min(place.height(), one_line));
}

void ComboWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const bool tinted = IsFocused() && !isEditable();
  theme::DrawField(painter, rect(), tinted ? theme::kAccentTint : theme::kPaper, isEnabled(),
                   IsFocused());
  const QRect arrow = theme::ComboArrowRect(rect());
  theme::DrawChevron(painter, QRectF(arrow).center(), Qt::DownArrow, InkColour());
  // The line edit, a child widget, paints the text of a combo box.
  if (isEditable()) return;
  DrawShrunkLine(painter, rect().adjusted(Scaled(3), 0, -arrow.width(), 0), Text(), LargestFont(),
                 InkColour());
}

}  // namespace wexa
