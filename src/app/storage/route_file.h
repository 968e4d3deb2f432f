#pragma once

#include <string>

#include "app/storage/data_file.h"

namespace wexa {

// Replaces the route by that of the file and sets RouteModified. Points that the list lacks are
// added to it and counted in a box. A file that does not open changes nothing.
ReadOutcome LoadRouteFile(const std::wstring& path);

// A failure is shown and leaves the old file whole. RouteModified stays as it is.
bool SaveRouteFile(const std::wstring& path);

// WexaVelmora.wgn, which keeps the route between runs. Both clear RouteModified; a save that fails
// sets it again and returns false.
void LoadDefaultRoute();
bool SaveDefaultRoute();

}  // namespace wexa
