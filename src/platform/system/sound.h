#pragma once

#include <functional>
#include <string_view>

// One sound plays at a time. Any thread may call these.
namespace wexa {

// Starts a .wav file, cutting off the sound before it, and returns at once. False when the file
// cannot be read or there is no sound device.
bool PlaySoundFile(std::wstring_view path);

void StopSound();
bool IsSoundPlaying();

// Closes the loudspeaker and lets go of the sound system, so that the next sound takes the sound
// card that the environment names by then. Not while a recording runs.
void ReleaseSoundSystem();

// `observer` is told the path given to each `PlaySoundFile`, on the caller's thread. Null ends it.
void ObserveSounds(std::function<void(std::wstring_view path)> observer);

}  // namespace wexa
