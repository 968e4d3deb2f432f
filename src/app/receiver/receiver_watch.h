#pragma once

#include <cstdint>

#include "app/receiver/fix_intake.h"

namespace wexa {

// Raises the no-fix and no-signal alerts, and has a silent receiver's port reopened. GPS thread.
// It counts in ticks, since the receiver may set the time of day.
class ReceiverWatch {
 public:
  // Both waits begin anew. The reopenings that are left stay as they are.
  void Restart();

  // Once a cycle, with what the read at the tick `read_at` brought. The waits are timed from the
  // read, not from whenever the cycle gets this far.
  void Check(const ReceiverNews& news, std::int64_t read_at);

 private:
  static constexpr int kReconnectAttempts = 3;

  void Reconnect(std::int64_t now);
  bool ReopenQuietly(std::int64_t now);

  std::int64_t LastFixTime = 0;     // or of the last no-fix alert
  std::int64_t LastSignalTime = 0;  // or of the last no-signal alert
  int ReconnectBudget = kReconnectAttempts;
  std::int64_t LastReopenTime = 0;  // of the last attempt to reopen a port that has gone
};

}  // namespace wexa
