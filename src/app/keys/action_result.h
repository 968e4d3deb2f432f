#pragma once

#include <string_view>

#include "app/main_window/banner.h"

namespace wexa {

enum class ActionResult {
  kNotAvailable = 0,  // the next action of the chain gets its turn
  kDone = 1,
  kDoneWithBanner = 2,
};

// Shows the text: how an action that has something to say ends.
inline ActionResult Announce(std::wstring_view text) {
  ShowStatusMessage(text);
  return ActionResult::kDoneWithBanner;
}

}  // namespace wexa
