/*
 * Writes up to three tab-separated tables into one job, in a fixed order: points, statistics,
 * track. Each table appears only when its flag is set in the job, and each begins with its own
 * heading line. Positions go through the job's Shifted before they are printed, and names and
 * values that come from the data go through OnOneLine, because a line break inside one would split
 * its row.
 */
#include "app/exchange/plain_text.h"
#include "app/exchange/writers/writers.h"

namespace wexa {
namespace {

void WritePoints(const ExportJob& job) {
  job.Write("Groupe\tNom\tLongitude\tLatitude\n");
  for (const Point* point : job.MarkedPoints()) {
    const auto [latitude, longitude] = job.Shifted(*point);
    // Shifted yields latitude first, but the columns are longitude first, so the arguments are
    // swapped here to match the heading.
    job.Print("%s\t%s\t%0.10Lf\t%0.10Lf\n", OnOneLine(point->GroupName), OnOneLine(point->Name),
              longitude, latitude);
  }
}

void WriteStatistics(const ExportJob& job) {
  job.Write("Statistques:\n");
  for (const StatisticsItem* item : job.ExportedStatistics()) {
    // The depth becomes leading tabs: an item at depth 2 starts two columns further right than one
    // at depth 0.
    job.Write(std::string(item->Depth(), '\t'));
    job.Print("%s\t%s\n", item->Title(), OnOneLine(item->Value));
  }
}

void WriteTrack(const ExportJob& job) {
  job.Write(
      "Longitude\tLatitude\tAltitude (m)\tAltitude Moy (m)\tVitesse (km/h)\tCape\tDistance (km)\t"
      "Temps (s)\tVit. Asc.\n");
  const TrackPoint& start = *job.Track().front();
  for (const TrackPoint* point : job.Track()) {
    const auto [latitude, longitude] = job.Shifted(*point);
    // Time counts from the first track point, so the first row shows 0 and a point half a day
    // later shows 43200.
    const double seconds = static_cast<float>(DaysBetween(start, *point)) * kSecondsPerDay;
    job.Print("%0.10Lf\t%0.10Lf\t%0.1f\t%0.3f\t%0.1f\t%d\t%0.4f\t%0.0Lf\t%0.1f\n", longitude,
              latitude, point->Altitude, point->SmoothedAltitude, point->Speed, point->Course,
              point->CumulativeDistance, seconds, point->ClimbRate);
  }
}

}  // namespace

void WriteTextTable(const ExportJob& job) {
  if (job.Has(ExportPoints)) WritePoints(job);
  if (job.Has(ExportStatistics)) WriteStatistics(job);
  if (job.Has(ExportTrackLine)) WriteTrack(job);
}

}  // namespace wexa
