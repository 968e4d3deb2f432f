/*
 * Writes an export job as GPX 1.0: a header, the marked points if wanted, then the track if there
 * is one. Text goes to the file through the job at once, so the order of the calls is the order of
 * the file. Track points are turned into text before they are written, which lets WriteTrack
 * compare them with the last one and leave out repeats.
 */
#include "app/exchange/writers/writers.h"
#include "app/exchange/writers/xml_text.h"
#include "platform/system/device_settings.h"

namespace wexa {
namespace {

constexpr double kKmhPerMetrePerSecond = 3.6;

// What tells a track point from the one before, as the file shows it.
struct PointLines {
  std::string position;
  std::string time;
};

void WriteHeader(const ExportJob& job) {
  job.Write(
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\" ?>\n"
      "<gpx version=\"1.0\"\n");
  job.Print("  creator=\"WexaVelmora - %s\" \n", XmlAttributeText(GetDeviceSettings().web_site));
  job.Write(
      "  xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"\n"
      "  xmlns=\"http://www.topografix.com/GPX/1/0\"\n"
      "  xsi:schemaLocation=\"http://www.topografix.com/GPX/1/0 "
      "http://www.topografix.com/GPX/1/0/gpx.xsd\">\n");
}

void WriteWaypoint(const ExportJob& job, const Point& point) {
  const auto [latitude, longitude] = job.Shifted(point);
  job.Print("  <wpt  lat=\"%0.10Lf\" lon=\"%0.10Lf\">\n", latitude, longitude);
  job.Print("    <name> %s </name>\n", XmlLabel(point));
  if (!point.Comment.empty()) job.Print("    <desc>%s</desc>\n", XmlText(point.Comment));
  job.Write("  </wpt>\n");
}

PointLines LinesOf(const ExportJob& job, const TrackPoint& point) {
  const auto [latitude, longitude] = job.Shifted(point);
  // ExportTimesUtc decides both the clock and the mark: UTC ends in "Z", while local time carries
  // no zone at all.
  const CalendarTime time = job.TimeOf(point);
  return {Sprintf("      <trkpt lat=\"%0.10Lf\" lon=\"%0.10Lf\">\n", latitude, longitude),
          Sprintf("        <time>%04d-%02d-%02dT%02d:%02d:%02d%s</time>\n", time.year, time.month,
                  time.day, time.hour, time.minute, time.second,
                  std::string_view(job.Has(ExportTimesUtc) ? "Z" : ""))};
}

// Takes the finished lines, so that what was compared is exactly what is written.
void WriteTrackPoint(const ExportJob& job, const TrackPoint& point, const PointLines& lines) {
  job.Write(lines.position);
  job.Print("        <ele>%0.1f</ele>\n", point.Altitude);
  job.Write(lines.time);
  // Speed is held in km/h and written in metres per second: 36 becomes 10.00. The course is a
  // whole number with a fixed ".0" behind it.
  job.Print(
      "        <course>%d.0</course>\n"
      "        <speed>%0.2f</speed>\n"
      "      </trkpt>\n",
      point.Course, point.Speed / kKmhPerMetrePerSecond);
}

void WriteTrack(const ExportJob& job) {
  job.Write("  <trk>\n");
  // Starts empty, so the first point cannot match it. It is kept from one segment to the next.
  PointLines written;
  bool first = true;
  for (const TrackSegment& segment : job.Segments()) {
    job.Write(first ? "     <trkseg>\n" : "    <trkseg>\n");
    first = false;
    // Bypasses the filter, which could take the joint for a repeat of the point before and so
    // leave a hole in the line.
    if (segment.joint) WriteTrackPoint(job, *segment.joint, LinesOf(job, *segment.joint));
    for (const TrackPoint* point : segment.points) {
      PointLines lines = LinesOf(job, *point);
      // Either match is enough: a second point within the same second is a repeat, and so is one
      // that has not moved in the ten decimals printed.
      const bool repeats = lines.time == written.time || lines.position == written.position;
      if (repeats && job.Has(ExportFilterStatic)) continue;
      WriteTrackPoint(job, *point, lines);
      // Only a written point becomes the one to compare with; those skipped in between do not
      // count.
      written = std::move(lines);
    }
    job.Write("    </trkseg>\n");
  }
  job.Write("  </trk>\n");
}

}  // namespace

void WriteGpx(const ExportJob& job) {
  WriteHeader(job);
  if (job.Has(ExportPoints)) {
    for (const Point* point : job.MarkedPoints()) WriteWaypoint(job, *point);
  }
  if (job.Has(ExportTrackLine)) WriteTrack(job);
  job.Write("</gpx>\n");
}

}  // namespace wexa
