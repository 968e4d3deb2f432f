#include "platform/system/audio_device.h"

#include <mutex>

namespace wexa {
namespace {

// SDL keeps a little memory for each thread that calls it, and frees it only for its own threads.
struct ThreadMemory {
  ~ThreadMemory() { SDL_TLSCleanup(); }
};

std::mutex audio_mutex;

}  // namespace

SDL_AudioDeviceID OpenAudioDevice(bool microphone, const SDL_AudioSpec& format) {
  thread_local const ThreadMemory thread_memory;
  const std::lock_guard lock(audio_mutex);
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "WexaVelmora");
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return 0;
  }
  return SDL_OpenAudioDevice(nullptr, microphone ? 1 : 0, &format, nullptr, 0);
}

void QuitAudio() {
  const std::lock_guard lock(audio_mutex);
  if (SDL_WasInit(SDL_INIT_AUDIO) != 0) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

}  // namespace wexa
