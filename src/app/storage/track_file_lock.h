#pragma once

namespace wexa {

// Held while a track file is read or written or the live track is exported, and by the GPS thread
// for each chunk of receiver data. The journal changes only under it. Re-entrant, taken before the
// view's locks, and shown as TrackFileBusy. Recording stops while it is held: never show a message
// box meanwhile.
class TrackFileLock {
 public:
  TrackFileLock();
  ~TrackFileLock();
  TrackFileLock(const TrackFileLock&) = delete;
  TrackFileLock& operator=(const TrackFileLock&) = delete;
};

}  // namespace wexa
