#pragma once

#include <string>
#include <string_view>

#include "core/flags.h"

namespace wexa {

// The short text that is drawn over the map. Any thread.

inline constexpr int kBannerMs = 5000;

// Shows `text` for five seconds from the next paint on; it asks for no redraw itself.
void ShowStatusMessage(std::wstring_view text);

// The same, unless the flag `shown` says that this run has seen the hint already.
template <typename Flag>
void ShowHintOnce(AtomicFlags<Flag>& state, Flag shown, std::wstring_view hint) {
  if (!state.Has(shown)) ShowStatusMessage(hint);
  state.Set(shown);
}

// Empty when none is shown.
std::wstring BannerText();

void ClearBanner();

// What BannerTimer does. A text that was shown after the timer fired keeps its full time.
void ExpireBanner();

}  // namespace wexa
