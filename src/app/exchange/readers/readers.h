#pragma once

#include "app/exchange/readers/import_job.h"

namespace wexa {

// A reader takes the job's lines to their end, and gives it what it finds in them.
using FormatReader = void (*)(ImportJob& job);

// Placemarks with a point, and line strings.
void ParseKml(ImportJob& job);
// Waypoints and track points; no elevations, times or routes.
void ParseGpx(ImportJob& job);
// "longitude,latitude,name"
void ParseAsc(ImportJob& job);
// "name,description,longitude,latitude,unused,name,rest of name"
void ParseCsv(ImportJob& job);

}  // namespace wexa
