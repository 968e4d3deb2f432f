#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "platform/ui/message_box.h"

namespace wexa {

// For tests without a screen: while it lives, message boxes from any thread are noted, not shown.
class BoxRecorder {
 public:
  // Questions get `answer`.
  explicit BoxRecorder(Answer answer = Answer::kNo) {
    SetMessageBoxStandIn([this, answer](const MessageBox& box) {
      const std::lock_guard lock(mutex_);
      boxes_.push_back(box);
      return box.buttons == BoxButtons::kOk ? Answer::kOk : answer;
    });
  }
  ~BoxRecorder() { SetMessageBoxStandIn({}); }

  std::vector<MessageBox> Boxes() const {
    const std::lock_guard lock(mutex_);
    return boxes_;
  }

  std::vector<std::wstring> Texts() const {
    std::vector<std::wstring> texts;
    for (const MessageBox& box : Boxes()) texts.push_back(box.text);
    return texts;
  }

 private:
  mutable std::mutex mutex_;
  std::vector<MessageBox> boxes_;
};

}  // namespace wexa
