/*
 * Registers an observer that collects the path of each reported sound under a lock, until the
 * destructor takes it away.
 */
#include "support/sound_log.h"

#include "platform/system/sound.h"

namespace wexa {

SoundLog::SoundLog() {
  ObserveSounds([this](std::wstring_view path) {
    const std::lock_guard lock(mutex_);
    paths_.emplace_back(path);
  });
}

SoundLog::~SoundLog() { ObserveSounds(nullptr); }

std::vector<std::wstring> SoundLog::Paths() const {
  const std::lock_guard lock(mutex_);
  return paths_;
}

}  // namespace wexa
