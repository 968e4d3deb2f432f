#include "platform/ui/qt/edit_widgets.h"

#include <QPainter>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <algorithm>

#include "platform/ui/qt/dialog_pane.h"
#include "platform/ui/qt/fitted_text.h"
#include "platform/ui/qt/theme.h"

namespace wexa {
namespace {

using theme::Scaled;

constexpr int kQtTextPadding = 6;  // what a line edit adds to its margins, with the caret

QString WithLineFeeds(QString text) { return text.replace("\r\n", "\n"); }

QString WithCarriageReturns(QString text) {
  return text.replace(QChar::ParagraphSeparator, '\n')
      .replace(QChar::LineSeparator, '\n')
      .replace('\n', "\r\n");
}

TextRange Clamped(TextRange range, qsizetype length) {
  const int last = static_cast<int>(length);
  return {std::clamp(range.start, 0, last), std::clamp(range.end, 0, last)};
}

}  // namespace

LineEditWidget::LineEditWidget(DialogPane& dialog, const ControlTemplate& layout)
    : ControlOf(dialog, dialog, layout) {
  setFrame(false);
  setTextMargins(Scaled(1), 0, Scaled(1), 0);
  setAlignment(Alignment() | Qt::AlignVCenter);
  setReadOnly(Has(kReadOnly));
  if (Has(kDigitsOnly)) {
    setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]*"), this));
  }
  connect(this, &QLineEdit::textChanged, [this] { FollowFont(); });
  connect(this, &QLineEdit::textEdited, [this] {
    if (!changing_from_code_) Notify({WindowEvent::kTextChanged});
  });
}

void LineEditWidget::SetText(const QString& new_text) {
  if (new_text == text()) return;
  setText(new_text);
  // A text that is too long shows its start, unless the user is at work in it.
  if (!IsFocused()) setCursorPosition(0);
}

KeyUse LineEditWidget::UseKey(Key key) {
  return key == Key::kLeft || key == Key::kRight ? KeyUse::kForQt : KeyUse::kNotMine;
}

TextRange LineEditWidget::Selection() const {
  if (!hasSelectedText()) return {cursorPosition(), cursorPosition()};
  return {selectionStart(), selectionEnd()};
}

void LineEditWidget::Select(TextRange range) {
  range = Clamped(range, text().size());
  setCursorPosition(range.start);
  if (!range.IsEmpty()) setSelection(range.start, range.end - range.start);
}

void LineEditWidget::ReplaceSelection(const QString& text) {
  const QScopedValueRollback changing(changing_from_code_, true);
  insert(text);
}

void LineEditWidget::FollowFont() {
  const int room = width() - 2 * Scaled(1) - kQtTextPadding;
  const QFont shrunk = ShrinkToWidth(LargestFont(), text(), room);
  // A text that has to scroll anyway may as well be legible.
  setFont(QFontMetrics(shrunk).horizontalAdvance(text()) <= room ? shrunk : LargestFont());
}

void LineEditWidget::Place(const QRect& place) {
  setGeometry(place);
  FollowFont();
}

void LineEditWidget::focusOutEvent(QFocusEvent* event) {
  // Buttons work on the selection of a read-only field, so it must outlast their taking the focus.
  QFocusEvent keeping_selection(QEvent::FocusOut, Qt::PopupFocusReason);
  const bool keep = isReadOnly() && event->reason() != Qt::TabFocusReason;
  QLineEdit::focusOutEvent(keep ? &keeping_selection : event);
}

void LineEditWidget::paintEvent(QPaintEvent* event) {
  {
    QPainter painter(this);
    theme::DrawField(painter, rect(), isReadOnly() ? theme::kFaintFace : theme::kPaper, isEnabled(),
                     IsFocused());
  }
  QLineEdit::paintEvent(event);
  if (isReadOnly() && IsFocused() && !hasSelectedText()) {
    // Qt shows no caret where nothing can be typed, but the program may still insert there.
    const QRect caret = cursorRect();
    QPainter(this).fillRect(caret.center().x() + 1, caret.top(), Scaled(1), caret.height(),
                            theme::kInk);
  }
}

MultiLineEditWidget::MultiLineEditWidget(DialogPane& dialog, const ControlTemplate& layout)
    : ControlOf(dialog, dialog, layout) {
  setReadOnly(Has(kReadOnly));
  verticalScrollBar()->setContextMenuPolicy(Qt::NoContextMenu);
  connect(this, &QPlainTextEdit::textChanged, [this] { Notify({WindowEvent::kTextChanged}); });
}

QString MultiLineEditWidget::Text() const { return WithCarriageReturns(document()->toRawText()); }

void MultiLineEditWidget::SetText(const QString& text) {
  const QSignalBlocker silence(this);
  setPlainText(WithLineFeeds(text));
}

// Up and Down leave the field at its first and last line, since a keypad has no Tab.
KeyUse MultiLineEditWidget::UseKey(Key key) {
  QTextCursor probe = textCursor();
  switch (key) {
    case Key::kUp: return probe.movePosition(QTextCursor::Up) ? KeyUse::kForQt : KeyUse::kNotMine;
    case Key::kDown:
      return probe.movePosition(QTextCursor::Down) ? KeyUse::kForQt : KeyUse::kNotMine;
    case Key::kEnter: return isReadOnly() ? KeyUse::kNotMine : KeyUse::kForQt;
    case Key::kLeft:
    case Key::kRight: return KeyUse::kForQt;
    default: return KeyUse::kNotMine;
  }
}

TextRange MultiLineEditWidget::Selection() const {
  return {textCursor().selectionStart(), textCursor().selectionEnd()};
}

void MultiLineEditWidget::Select(TextRange range) {
  range = Clamped(range, document()->characterCount() - 1);
  QTextCursor cursor = textCursor();
  cursor.setPosition(range.start);
  cursor.setPosition(range.end, QTextCursor::KeepAnchor);
  setTextCursor(cursor);
}

QString MultiLineEditWidget::SelectedText() const {
  return WithCarriageReturns(textCursor().selectedText());
}

void MultiLineEditWidget::ReplaceSelection(const QString& text) {
  const QSignalBlocker silence(this);
  insertPlainText(WithLineFeeds(text));
  ensureCursorVisible();
}

bool MultiLineEditWidget::event(QEvent* event) {
  if (event->type() != QEvent::Paint) return QPlainTextEdit::event(event);
  QPainter painter(this);
  theme::DrawField(painter, rect(), theme::kPaper, isEnabled(), IsFocused());
  return true;
}

}  // namespace wexa
