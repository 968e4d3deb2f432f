/*
 * Holds one pending request under a mutex: callers raise it, and a waiter sleeps until it is high
 * enough.
 */
#include "core/globals/map_task_request.h"

#include <condition_variable>
#include <mutex>
#include <utility>

#include "platform/system/clock.h"
#include "platform/system/waiting.h"

namespace wexa {
namespace {

std::mutex request_mutex;
std::condition_variable request_raised;
MapTask MapTaskRequest = MapTaskNone;

}  // namespace

MapTask UpdateMapTaskRequest(MapTask level) {
  const std::lock_guard lock(request_mutex);
  // Reading and resetting under one lock loses no request raised in between.
  if (level == MapTaskNone) return std::exchange(MapTaskRequest, MapTaskNone);
  // Trim asked while Load is pending changes nothing and wakes nobody.
  if (level > MapTaskRequest) {
    MapTaskRequest = level;
    request_raised.notify_all();
  }
  return MapTaskRequest;
}

MapTask WaitForMapTaskRequest(int timeout_ms, MapTask least) {
  std::unique_lock lock(request_mutex);
  WaitUntil(request_raised, lock, Ticks() + timeout_ms, [=] { return MapTaskRequest >= least; });
  return MapTaskRequest;
}

}  // namespace wexa
