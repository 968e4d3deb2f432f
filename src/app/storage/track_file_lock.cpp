/*
 * A recursive mutex guards a plain nesting count, so the busy flag goes up with the outermost lock
 * and down with its release.
 */
#include "app/storage/track_file_lock.h"

#include <mutex>

#include "core/globals/state_flags.h"

namespace wexa {
namespace {

std::recursive_mutex track_file_mutex;
int depth = 0;

}  // namespace

TrackFileLock::TrackFileLock() {
  track_file_mutex.lock();
  if (depth++ == 0) StateFlags.Set(TrackFileBusy);
}

TrackFileLock::~TrackFileLock() {
  if (--depth == 0) StateFlags.Clear(TrackFileBusy);
  track_file_mutex.unlock();
}

}  // namespace wexa
