#pragma once

namespace wexa {

// Lets the map cover the title bar when DisplayFullScreen is set and `on` is true.
void SetFullScreen(bool on);

// Lives around a screen that is opened from the map.
class FullScreenPause {
 public:
  FullScreenPause() { SetFullScreen(false); }
  ~FullScreenPause() { SetFullScreen(true); }
  FullScreenPause(const FullScreenPause&) = delete;
  FullScreenPause& operator=(const FullScreenPause&) = delete;
};

}  // namespace wexa
