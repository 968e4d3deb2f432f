#pragma once

#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/ui/qt/control_widget.h"
#include "platform/ui/qt/convert.h"

namespace wexa {

class EditWidget : public ControlWidget {
 public:
  using ControlWidget::ControlWidget;

  virtual TextRange Selection() const = 0;
  virtual void Select(TextRange range) = 0;
  virtual QString SelectedText() const = 0;
  virtual void ReplaceSelection(const QString& text) = 0;
};

class LineEditWidget : public ControlOf<QLineEdit, EditWidget> {
 public:
  LineEditWidget(DialogPane& dialog, const ControlTemplate& layout);

  QString Text() const override { return AsOneLine(text()); }
  void SetText(const QString& text) override;
  KeyUse UseKey(Key key) override;
  TextRange Selection() const override;
  void Select(TextRange range) override;
  QString SelectedText() const override { return selectedText(); }
  void ReplaceSelection(const QString& text) override;

 private:
  void FollowFont() override;
  void Place(const QRect& place) override;
  void focusOutEvent(QFocusEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

  bool changing_from_code_ = false;
};

class MultiLineEditWidget : public ControlOf<QPlainTextEdit, EditWidget> {
 public:
  MultiLineEditWidget(DialogPane& dialog, const ControlTemplate& layout);

  QString Text() const override;
  void SetText(const QString& text) override;
  KeyUse UseKey(Key key) override;
  TextRange Selection() const override;
  void Select(TextRange range) override;
  QString SelectedText() const override;
  void ReplaceSelection(const QString& text) override;

 private:
  bool event(QEvent* event) override;
};

}  // namespace wexa
