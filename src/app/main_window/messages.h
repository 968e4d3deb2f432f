#pragma once

namespace wexa {

// What is posted to the main window besides its timers.
enum MessageId : int {
  StartupMessage = 40000,  // also to the splash screen
  ReopenGpsMessage = 40001,
  KeyActionMessage = 40003,  // the value is a KeyAction
};

}  // namespace wexa
