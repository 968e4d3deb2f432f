#pragma once

#include <string_view>

namespace wexa {

// Shows one line across the bottom of the screen, over whatever is in front and in place of any
// earlier banner. Without a text it only removes the banner. Any thread.
void ShowBusyBanner(std::wstring_view text = {});

// Shows the banner for its lifetime.
class BusyBanner {
 public:
  explicit BusyBanner(std::wstring_view text) { ShowBusyBanner(text); }
  ~BusyBanner() { ShowBusyBanner(); }
  BusyBanner(const BusyBanner&) = delete;
  BusyBanner& operator=(const BusyBanner&) = delete;
};

}  // namespace wexa
