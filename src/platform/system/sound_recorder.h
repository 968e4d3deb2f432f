#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace wexa {

// Records the microphone into a .wav file. Used by one thread.
class SoundRecorder {
 public:
  SoundRecorder();
  ~SoundRecorder();  // drops a recording that was not stopped

  // Stops any playing sound first. False without a microphone.
  bool Start(std::wstring_view path);

  // Replaces the file safely with what was recorded. False, and the old file whole, when nothing
  // was recorded or it could not be written.
  bool Stop();

  bool IsRecording() const;
  std::int64_t RecordedMilliseconds() const;

 private:
  struct State;
  std::unique_ptr<State> state_;
};

}  // namespace wexa
