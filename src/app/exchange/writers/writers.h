#pragma once

#include "app/exchange/writers/export_job.h"

namespace wexa {

// A writer makes one whole document of the job: Latin-1 text, its lines ended by a line feed.
using FormatWriter = void (*)(const ExportJob& job);

// KML 2.0: points, statistics and the track.
void WriteKml(const ExportJob& job);
// GPX 1.0: points and the track.
void WriteGpx(const ExportJob& job);
// Tab-separated tables, in metric units: points, statistics and the track.
void WriteTextTable(const ExportJob& job);
// One $GPRMC sentence a track point.
void WriteNmeaTrack(const ExportJob& job);
// One line a point.
void WritePointsCsv(const ExportJob& job);

}  // namespace wexa
