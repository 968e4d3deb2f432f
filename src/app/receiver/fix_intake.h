#pragma once

#include <string_view>

namespace wexa {

// What a chunk told of the receiver.
struct ReceiverNews {
  bool position_valid = false;
  bool sentence_arrived = false;
  bool data_changed = false;
};

// Logs and parses one chunk of the receiver's text, and hands each new fix, in order, to the view,
// the crash journal and the live track. It waits while a track file is being read or written. GPS
// thread.
ReceiverNews ProcessGpsInput(std::string_view chunk);

// For a read that brought nothing: a second that waited for the rest of the receiver's sentences
// is taken as it is.
void ProcessReceiverPause();

}  // namespace wexa
