#pragma once

#include <string>

#include "mapview/tracks/track_layer.h"

// Exports from the main view, as MainExportSettings says. A failure is shown in a box, leaves any
// file of that name whole, and gives false.
namespace wexa {

// The live track between its two cursors, or else all of it, with its sums brought up to date.
// Good while the caller holds the track-file lock.
TrackSection GetTrackSection();

// The marked points of the list, and GetTrackSection with its statistics.
bool ExportSelection(const std::wstring& path);

// The route's points in their order, and with ExportTrackLine a line through them.
bool ExportRoute(const std::wstring& path);

}  // namespace wexa
