/*
 * Records speech by letting SDL queue the microphone's samples until Stop takes them all and
 * writes them as one .wav file. The State exists exactly while a recording runs, and its
 * destructor closes the microphone.
 */
#include "platform/system/sound_recorder.h"

#include <string>
#include <vector>

#include "platform/system/audio_device.h"
#include "platform/system/file.h"
#include "platform/system/sound.h"
#include "platform/system/wav.h"

namespace wexa {
namespace {

constexpr int kSamplesPerSecond = 16000;  // ample for speech
constexpr SDL_AudioSpec kMemoFormat = {
    .freq = kSamplesPerSecond, .format = AUDIO_S16SYS, .channels = 1, .samples = 512};

}  // namespace

struct SoundRecorder::State {
  std::wstring path;
  SDL_AudioDeviceID microphone = 0;

  ~State() { SDL_CloseAudioDevice(microphone); }

  std::size_t SampleCount() const {
    // Nothing leaves the queue before Stop, so its size in bytes, halved, is the length of the
    // recording so far.
    return SDL_GetQueuedAudioSize(microphone) / sizeof(std::int16_t);
  }
};

SoundRecorder::SoundRecorder() = default;
SoundRecorder::~SoundRecorder() = default;

bool SoundRecorder::Start(std::wstring_view path) {
  state_.reset();
  // Keeps a playing sound out of the recording.
  StopSound();
  const SDL_AudioDeviceID microphone = OpenAudioDevice(true, kMemoFormat);
  if (microphone == 0) return false;
  state_ = std::make_unique<State>();
  state_->path = path;
  state_->microphone = microphone;
  SDL_PauseAudioDevice(microphone, 0);
  return true;
}

bool SoundRecorder::Stop() {
  // Moved to a local, so that every return ends the recording and closes the microphone.
  const std::unique_ptr<State> state = std::move(state_);
  if (!state) return false;
  // Paused first, so that the queue does not grow between being measured and being emptied.
  SDL_PauseAudioDevice(state->microphone, 1);
  std::vector<std::int16_t> samples(state->SampleCount());
  if (samples.empty()) return false;
  SDL_DequeueAudio(state->microphone, samples.data(),
                   static_cast<Uint32>(samples.size() * sizeof(std::int16_t)));
  return WriteWholeFile(state->path, EncodeWav(samples, kSamplesPerSecond));
}

bool SoundRecorder::IsRecording() const { return state_ != nullptr; }

std::int64_t SoundRecorder::RecordedMilliseconds() const {
  // 24000 samples give 1500 ms.
  return state_ ? static_cast<std::int64_t>(state_->SampleCount()) * 1000 / kSamplesPerSecond : 0;
}

}  // namespace wexa
