#pragma once

#include <SDL.h>

// Private to the platform layer.
namespace wexa {

// Opens the default loudspeaker or microphone, paused, converting from or to `format`. 0 when
// there is none.
SDL_AudioDeviceID OpenAudioDevice(bool microphone, const SDL_AudioSpec& format);

// Closes every device and lets go of the sound system; the next open starts it again.
void QuitAudio();

}  // namespace wexa
