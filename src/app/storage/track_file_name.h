#pragma once

#include <string>

namespace wexa {

class TrackPoint;

// A name for a section of the live track, without folder, prefix or extension: its date, then the
// points near its ends or else its length, as in "100615-Car park-1,2km". Today's date alone
// without a first point. Either point may be null.
std::wstring BuildTrackFileName(const TrackPoint* first, const TrackPoint* last);

}  // namespace wexa
