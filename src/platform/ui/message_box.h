#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace wexa {

enum class BoxButtons { kOk, kYesNo, kYesNoCancel };
enum class BoxIcon { kNone, kInformation, kQuestion, kWarning };
enum class Answer { kOk, kYes, kNo, kCancel };

struct MessageBox {
  std::wstring text;
  std::wstring caption;
  BoxIcon icon = BoxIcon::kNone;
  BoxButtons buttons = BoxButtons::kOk;
  // The answer given by Escape and when the program is asked to close; by default the last button.
  // Set it where that one would lose data.
  std::optional<Answer> safe_answer;
};

// On the UI thread, shows the box over whatever is in front and waits for the answer, serving the
// message loop meanwhile. Another thread never waits: the box is posted and the safe answer
// returned. Without a screen the text goes to stderr.
Answer ShowMessageBox(const MessageBox& box);

// Any thread. Shows the box later; `on_answer` runs on the UI thread. Without a screen, or with a
// stand-in, it runs before this returns.
void PostMessageBox(MessageBox box, std::function<void(Answer)> on_answer = {});

// A box that tells of a state that may end by itself, such as a receiver that cannot be read. It is
// shown once while the state lasts, however often that is told, and taken down when it ends, as if
// answered. Any thread: the box is posted.
class StandingBox {
 public:
  explicit StandingBox(MessageBox box);

  // Shows the box, unless it was raised since the last `Lower`, even if it has been answered.
  void Raise();
  // Takes the box down when it is up or on its way, and lets the next `Raise` show it again.
  void Lower();

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// While set, answers every box in place of the user, on the thread that asks. Empty to remove.
void SetMessageBoxStandIn(std::function<Answer(const MessageBox&)> replacement);

}  // namespace wexa
