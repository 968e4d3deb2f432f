#pragma once

#include <string_view>

#include "app/exchange/importer.h"

// Imports into the main view. Nothing changes before the whole file has been read: one that cannot
// be, that is cut short or damaged, or that holds nothing of the kind asked for, is reported in a
// box, and the result is false. So is a lack of memory, which changes nothing either.
namespace wexa {

inline constexpr std::wstring_view kNoPointInFile = L"No point in this file!";
inline constexpr std::wstring_view kNoTrackInFile = L"No track in this file!";
inline constexpr std::wstring_view kIncompleteFile = L"This file is incomplete!";
inline constexpr std::wstring_view kDamagedFile = L"This file is damaged!";
// When memory runs out on the way, as a layer says it.
inline constexpr int kImportMemoryError = 619;

// With ImportPoints, merges the file's points into the list, in a group named after the file. With
// ImportTrack, the file's track replaces that of CurrentTrackLayer, thinned to the layer's budget.
bool ImportFile(const ImportRequest& request);

// Replaces the route by the file's points or its track points, whichever come first, and counts
// them in a box.
bool ImportRouteFile(const ImportRequest& request);

}  // namespace wexa
