#pragma once

#include <string>
#include <string_view>

#include "mapview/tracks/track_layer.h"

namespace wexa {

// A name for a section of the live track: its date, then the points near its ends or else its
// length, as in "100615-Car park-1,2km". Today's date alone for an empty section. It is cut to fit
// into `folder` with a prefix such as "Trc-" and an extension. The caller holds the track lock.
std::wstring BuildTrackFileName(TrackSection section, std::wstring_view folder);

}  // namespace wexa
