/*
 * Declares a text entry panel whose text box is read-only, so text reaches it through code and not
 * by typing into the box.
 */
#pragma once

#include "resources/dialogs/form.h"

namespace wexa::keyboard {

enum : int {
  // Cancel is a plain button with an id of its own here, not form::CancelButton, so the handler
  // has to test for this id.
  kCancelButton = 1267,
  kBackspace = 1268,
  kSignsButton = 1269,
  kLettersButton = 1270,
  kTextBox = 1374,
};

// The keys are drawn.
inline constexpr auto kControls = form::Controls({
    form::Edit(kTextBox, {0, 0, 40, 12}, kReadOnly),
    form::OkButton(),
    form::Button(kCancelButton, kCancelCaption),
    form::Button(kSignsButton, L"123"),
    form::Button(kLettersButton, L"ABC"),
    form::Button(kBackspace, L"<-"),
});

inline constexpr DialogTemplate kPortrait{244, L"Keyboard", 106, 97, kControls};

}  // namespace wexa::keyboard
