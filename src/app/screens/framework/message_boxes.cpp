/*
 * Wraps the platform's message box in three fixed forms, for errors, information and questions.
 */
#include "app/screens/framework/message_boxes.h"

#include "platform/ui/message_box.h"

namespace wexa {

void ShowError(std::wstring_view text) {
  ShowMessageBox({.text = std::wstring(text), .caption = L"Error!", .icon = BoxIcon::kWarning});
}

void ShowInfo(std::wstring_view text) {
  ShowMessageBox({.text = std::wstring(text), .caption = L"Info!", .icon = BoxIcon::kInformation});
}

// Any answer other than Yes counts as a refusal, so callers need no third case.
bool Confirm(std::wstring_view question) {
  return ShowMessageBox({.text = std::wstring(question),
                         .caption = L"Confirmation",
                         .icon = BoxIcon::kQuestion,
                         .buttons = BoxButtons::kYesNo}) == Answer::kYes;
}

}  // namespace wexa
