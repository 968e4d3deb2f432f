#pragma once

#include <optional>
#include <string>

#include "app/storage/track_files.h"

namespace wexa {

// Loads a saved track into a layer of the user's choice, and then sets ReturnToMap.
void RunLoadTrackDialog();

// LoadTrackLayer, and then the mark that has the layer saved. A file that cannot be read to its end
// is reported. False when it did not even open, and nothing has changed.
bool LoadAndKeepTrack(int layer, const std::wstring& path, std::optional<ColourWord> style,
                      TrackLoad how);

}  // namespace wexa
