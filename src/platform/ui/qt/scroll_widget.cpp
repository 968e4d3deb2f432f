/*
 * Turns Qt's slider actions into scroll events for a dialog, which decides how far a step moves
 * the thumb. Arrow keys go through triggerAction and so reach Report by the same signal as the
 * pen. Report takes a step back before it notifies, while a drag keeps its position.
 */
#include "platform/ui/qt/scroll_widget.h"

#include <algorithm>

#include "platform/ui/qt/dialog_pane.h"

namespace wexa {
namespace {

constexpr int kPagesPerBar = 20;

ScrollAction ToScrollAction(int action) {
  switch (action) {
    case QAbstractSlider::SliderSingleStepSub: return ScrollAction::kLineBack;
    case QAbstractSlider::SliderSingleStepAdd: return ScrollAction::kLineForward;
    case QAbstractSlider::SliderPageStepSub: return ScrollAction::kPageBack;
    case QAbstractSlider::SliderPageStepAdd: return ScrollAction::kPageForward;
    default: return ScrollAction::kDrag;
  }
}

}  // namespace

ScrollWidget::ScrollWidget(DialogPane& dialog, const ControlTemplate& layout)
    : ControlOf(dialog, dialog, layout) {
  setOrientation(Qt::Horizontal);
  setFocusPolicy(Qt::StrongFocus);
  SetMaximum(0);
  connect(this, &QScrollBar::actionTriggered, [this](int action) { Report(action); });
}

void ScrollWidget::SetMaximum(int maximum) {
  setRange(0, std::max(maximum, 0));
  // A maximum of 100 gives pages of 5; one of 10 would give 0, which is raised to 1.
  setPageStep(std::max(maximum / kPagesPerBar, 1));
}

KeyUse ScrollWidget::UseKey(Key key) {
  if (key != Key::kLeft && key != Key::kRight) return KeyUse::kNotMine;
  triggerAction(key == Key::kLeft ? SliderSingleStepSub : SliderSingleStepAdd);
  return KeyUse::kUsed;
}

void ScrollWidget::Report(int action) {
  // Qt signals before it turns the slider position into the value, so the event carries the
  // proposed position, and putting value() back cancels the step. Doing that before Notify leaves
  // a position set by the dialog in place.
  const WindowEvent event{
      .kind = WindowEvent::kScroll, .value = sliderPosition(), .scroll = ToScrollAction(action)};
  // How far a step goes is the dialog's to say.
  if (event.scroll != ScrollAction::kDrag) setSliderPosition(value());
  Notify(event);
}

}  // namespace wexa
