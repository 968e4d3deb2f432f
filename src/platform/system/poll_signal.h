#pragma once

#include <sys/eventfd.h>

#include "platform/system/descriptor.h"

// Private to the platform layer.
namespace wexa {

// Ends another thread's poll. `Raise` may be called from a signal handler.
class PollSignal {
 public:
  void Raise() const { eventfd_write(counter_.Get(), 1); }

  // True when it was raised, which this takes back.
  bool Take() const {
    eventfd_t count = 0;
    return eventfd_read(counter_.Get(), &count) == 0;
  }

  int Get() const { return counter_.Get(); }

 private:
  Descriptor counter_{eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)};
};

}  // namespace wexa
