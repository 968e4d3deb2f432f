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

Answer RunBox(const MessageBox& box) {
  const PixelSize room = FromQt(ToQt(ScreenSize()).shrunkBy(Backdrop::Frame() + Scaled(6)));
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

void SetMessageBoxStandIn(StandIn replacement) {
  const std::lock_guard lock(stand_in_mutex);
  stand_in = std::move(replacement);
}

}  // namespace wexa
