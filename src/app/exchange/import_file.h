#pragma once

#include <string_view>

#include "app/exchange/importer.h"

// Imports into the main view. Nothing changes before the whole file has been read: one that cannot
// be, or that holds nothing of the kind asked for, is reported in a box, and the result is false.
namespace wexa {

inline constexpr std::wstring_view kNoPointInFile = L"No point in this file!";
inline constexpr std::wstring_view kNoTrackInFile = L"No track in this file!";

// With ImportPoints, merges the file's points into the list, in a group named after the file. With
// ImportTrack, the file's track replaces that of CurrentTrackLayer.
bool ImportFile(const ImportRequest& request);

// Replaces the route by the file's points or its track points, whichever come first, and counts
// them in a box.
bool ImportRouteFile(const ImportRequest& request);

}  // namespace wexa
