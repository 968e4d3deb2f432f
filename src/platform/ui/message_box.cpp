#include "platform/ui/message_box.h"

#include <QFontMetrics>
#include <algorithm>
#include <cstdio>
#include <mutex>
#include <vector>

#include "platform/system/utf8.h"
#include "platform/ui/message_loop.h"
#include "platform/ui/qt/convert.h"
#include "platform/ui/qt/covers.h"
#include "platform/ui/qt/device_dialogs.h"
#include "platform/ui/qt/dialog_pane.h"
#include "platform/ui/qt/theme.h"
#include "platform/ui/screen.h"

namespace wexa {
namespace {

using theme::Scaled;
using StandIn = std::function<Answer(const MessageBox&)>;

constexpr std::wstring_view kCaptions[] = {L"OK", L"Yes", L"No", L"Cancel"};  // by Answer

struct Sign {
  std::wstring_view letter;
  Colour colour;
};

constexpr Sign kSigns[] = {
    // by BoxIcon
    {},
    {L"i", {0x15, 0x65, 0xC0}},
    {L"?", {0x15, 0x65, 0xC0}},
    {L"!", {0xEF, 0x8A, 0x00}},
};

std::mutex stand_in_mutex;
StandIn stand_in;

StandIn CurrentStandIn() {
  const std::lock_guard lock(stand_in_mutex);
  return stand_in;
}

std::vector<Answer> AnswersOf(const MessageBox& box) {
  if (box.buttons == BoxButtons::kOk) return {Answer::kOk};
  if (box.buttons == BoxButtons::kYesNo) return {Answer::kYes, Answer::kNo};
  return {Answer::kYes, Answer::kNo, Answer::kCancel};
}

Answer SafeAnswer(const MessageBox& box) { return box.safe_answer.value_or(AnswersOf(box).back()); }

int ButtonId(Answer answer) { return kOkCommand + static_cast<int>(answer); }

int Margin() { return Scaled(8); }

PixelRect SignRect() { return PixelRect::At({Margin(), Margin()}, {Scaled(26), Scaled(26)}); }

void DrawSign(Window window, BoxIcon icon) {
  if (icon == BoxIcon::kNone) return;
  const Sign& sign = kSigns[static_cast<int>(icon)];
  WindowCanvas canvas(window);
  canvas.SetPen(kNoPen);
  canvas.SetBrush({sign.colour});
  canvas.Ellipse(SignRect());
  canvas.SetFont({0, Scaled(21), true});
  canvas.SetTextColour(kWhite);
  canvas.DrawText(sign.letter, SignRect(), TextAlign::kCentre);
}

int TextHeight(std::wstring_view text, int width) {
  const QFontMetrics metrics(theme::ToQtFont(theme::DefaultFont()));
  const auto measure = [&](int wrapping) {
    return metrics.boundingRect(0, 0, width, 0, wrapping, ToQt(text)).size();
  };
  const QSize by_words = measure(Qt::TextWordWrap);
  return (by_words.width() <= width ? by_words : measure(Qt::TextWrapAnywhere)).height();
}

// `on_open` hears of the box before it is seen.
Answer RunBox(const MessageBox& box, const std::function<void(Dialog)>& on_open = {}) {
  const PixelSize room = FromQt(ToQt(LayoutSize()).shrunkBy(Backdrop::Frame() + Scaled(6)));
  const int width = std::min(room.width, Scaled(240));
  const int button_height = Scaled(34);
  const int text_left = box.icon == BoxIcon::kNone ? Margin() : SignRect().right + Margin();
  const int text_width = width - text_left - Margin();
  const int around_text = 2 * Margin() + button_height + Scaled(4);
  const int text_height = std::min(std::max(TextHeight(box.text, text_width), SignRect().Height()),
                                   room.height - around_text);

  std::vector<ControlTemplate> controls{
      {ControlKind::kLabel, kBoxTextLabel, box.text, text_left, Margin(), text_width, text_height}};
  const std::vector<Answer> answers = AnswersOf(box);
  const int count = static_cast<int>(answers.size());
  const int button_width = (width - Margin()) / std::max(count, 2);
  int left = (width - count * button_width) / 2;
  for (const Answer answer : answers) {
    controls.push_back({ControlKind::kButton, ButtonId(answer), kCaptions[static_cast<int>(answer)],
                        left, text_height + 2 * Margin(), button_width, button_height});
    left += button_width;
  }

  Answer given = SafeAnswer(box);
  SetCursor(Cursor::kArrow);
  const int height = text_height + around_text;
  RunPanelDialog({0, box.caption, width, height, controls, ButtonId(given)}, {width, height},
                 [&](Dialog& dialog, const DialogEvent& event) {
                   if (event.kind == DialogEvent::kInit && on_open) on_open(dialog);
                   if (event.kind == DialogEvent::kPaint) DrawSign(dialog, box.icon);
                   if (event.kind != DialogEvent::kCommand) return false;
                   given = static_cast<Answer>(event.id - kOkCommand);
                   dialog.End(event.id);
                   return true;
                 });
  return given;
}

Answer AnswerWithoutScreen(const MessageBox& box) {
  std::fprintf(stderr, "%s: %s\n", ToUtf8(box.caption).c_str(), ToUtf8(box.text).c_str());
  return SafeAnswer(box);
}

}  // namespace

Answer ShowMessageBox(const MessageBox& box) {
  if (const StandIn answer = CurrentStandIn()) return answer(box);
  if (IsClosingForSystem()) return AnswerWithoutScreen(box);
  if (IsUiThread()) return RunBox(box);
  PostMessageBox(box);
  return SafeAnswer(box);
}

void PostMessageBox(MessageBox box, std::function<void(Answer)> on_answer) {
  if (!on_answer) on_answer = [](Answer) {};
  if (const StandIn answer = CurrentStandIn()) return on_answer(answer(box));
  const auto show = [box, on_answer] {
    on_answer(IsClosingForSystem() ? AnswerWithoutScreen(box) : RunBox(box));
  };
  if (IsClosingForSystem() || !PostToUi(show)) on_answer(AnswerWithoutScreen(box));
}

struct StandingBox::State {
  explicit State(MessageBox shown) : box(std::move(shown)) {}

  const MessageBox box;
  std::mutex mutex;  // guards the rest
  bool raised = false;
  int lowerings = 0;  // so that a box on its way knows whether it was lowered meanwhile
  Dialog up;
};

StandingBox::StandingBox(MessageBox box) : state_(std::make_shared<State>(std::move(box))) {}

void StandingBox::Raise() {
  std::unique_lock lock(state_->mutex);
  if (std::exchange(state_->raised, true)) return;
  const int lowerings = state_->lowerings;
  lock.unlock();

  if (const StandIn answer = CurrentStandIn()) {
    answer(state_->box);
    return;
  }
  const auto show = [state = state_, lowerings] {
    if (IsClosingForSystem()) {
      AnswerWithoutScreen(state->box);
      return;
    }
    Dialog shown;
    RunBox(state->box, [&](Dialog dialog) {
      const std::lock_guard guard(state->mutex);
      // Lowered while on its way, it ends before it is seen.
      if (state->lowerings != lowerings) return dialog.End(0);
      state->up = shown = dialog;
    });
    const std::lock_guard guard(state->mutex);
    if (state->up == shown) state->up = {};
  };
  if (IsClosingForSystem() || !PostToUi(show)) AnswerWithoutScreen(state_->box);
}

void StandingBox::Lower() {
  std::unique_lock lock(state_->mutex);
  if (!std::exchange(state_->raised, false)) return;
  ++state_->lowerings;
  const Dialog up = std::exchange(state_->up, {});
  lock.unlock();
  if (up) RunOnUi([up] { up.End(0); });
}

void SetMessageBoxStandIn(StandIn replacement) {
  const std::lock_guard lock(stand_in_mutex);
  stand_in = std::move(replacement);
}

}  // namespace wexa
