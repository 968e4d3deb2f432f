#pragma once

#include <string_view>

namespace wexa {

enum class RecorderStart { kRecord, kPlay };

// Runs the small "Recorder" dialog over the .wav file at the device path `path`, starting at once
// to record or to play, and returns when it closes. "OK" keeps a recording, "Cancel" drops the one
// that is running. UI thread.
void RunVoiceRecorder(std::wstring_view path, RecorderStart start);

}  // namespace wexa
