#pragma once

#include <string>

#include "platform/ui/window.h"

namespace wexa {

// WexaVelmora.wgn in the program folder.
std::wstring DefaultRoutePath();

// Replaces the route by that of the file and sets RouteModified. Points that the list lacks are
// added to it and counted in a box owned by `owner`. A file that does not open changes nothing.
void LoadRouteFile(const std::wstring& path, Window owner);

// A failure is shown and leaves the old file whole. RouteModified stays as it is.
bool SaveRouteFile(const std::wstring& path);

// Clears RouteModified.
void SaveDefaultRoute();

}  // namespace wexa
