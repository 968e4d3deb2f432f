/*
 * Declares a dialog's horizontal scroll bar, which reports steps and drags as events over a range
 * from 0.
 */
#pragma once

#include <QScrollBar>

#include "platform/ui/qt/control_widget.h"

namespace wexa {

class ScrollWidget : public ControlOf<QScrollBar> {
 public:
  ScrollWidget(DialogPane& dialog, const ControlTemplate& layout);

  void SetMaximum(int maximum);
  KeyUse UseKey(Key key) override;

 private:
  void Report(int action);
};

}  // namespace wexa
