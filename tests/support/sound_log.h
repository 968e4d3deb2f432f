#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace wexa {

// Notes the device path of every sound asked for while it lives, whether or not it could play.
class SoundLog {
 public:
  SoundLog();
  ~SoundLog();

  std::vector<std::wstring> Paths() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::wstring> paths_;
};

}  // namespace wexa
