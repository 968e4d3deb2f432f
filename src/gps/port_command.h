#pragma once

#include "core/drawing/busy_banner.h"
#include "gps/gps_port.h"
#include "platform/ui/screen.h"

namespace wexa {

// One long operation on the port: holds its lock, and takes the banner down at the end.
class GpsPort::Command {
 public:
  explicit Command(GpsPort& port) : lock_(port.Lock()) {}
  ~Command() { ShowBusyBanner(); }

 private:
  std::unique_lock<std::mutex> lock_;
  WaitCursor cursor_;
};

}  // namespace wexa
