/*
 * Writes an export job as a KML document with a folder of points and a folder for the track. The
 * track folder holds the statistics with a dot for each track point, the line cut into segments,
 * or both, as the options ask. Text goes straight to the file, so elements nest properly only if
 * the calls keep their order. Coordinates are written longitude first, the reverse of what Shifted
 * returns.
 */
#include "app/exchange/writers/writers.h"
#include "app/exchange/writers/xml_text.h"
#include "mapview/paint/colour_table.h"

namespace wexa {
namespace {

void WritePoints(const ExportJob& job) {
  job.Write("  <Folder><name>Points</name><open>1</open>\n");
  for (const Point* point : job.MarkedPoints()) {
    job.Print("    <Placemark><name>%s</name>\n", XmlLabel(*point));
    if (!point->Comment.empty()) {
      job.Print("    <description>%s</description>\n", XmlText(point->Comment));
    }
    const auto [latitude, longitude] = job.Shifted(*point);
    job.Print("    <Point><coordinates>%0.10Lf,%0.10Lf,0</coordinates></Point>\n", longitude,
              latitude);
    job.Write("    </Placemark>\n");
  }
  job.Write("  </Folder>\n");
}

// Without this element, KML viewers lay the shape on the ground and ignore its altitudes.
void WriteAltitudeMode(const ExportJob& job) {
  if (job.Has(ExportAbsoluteAltitude)) {
    job.Write("            <altitudeMode>absolute</altitudeMode> \n");
  }
}

void WriteStatisticsList(const ExportJob& job) {
  int depth = 0;
  // Opens or closes lists until the wanted depth is reached. Items at depths 0, 2 and 1 open two
  // lists before the second item and close one before the third.
  const auto nest_to = [&](int wanted) {
    for (; depth < wanted; ++depth) job.Write("      <ul>\n");
    for (; depth > wanted; --depth) job.Write("      </ul>\n");
  };
  // Character data lets the HTML tags stand unescaped inside the XML. Titles and values still go
  // through XmlText, because the HTML has to be readable in its turn.
  job.Write("    <description><![CDATA[<ul>\n");
  for (const StatisticsItem* item : job.ExportedStatistics()) {
    nest_to(item->Depth());
    job.Print("        <li><b>%s</b>&nbsp;%s\n", XmlText(item->Title()), XmlText(item->Value));
  }
  // Closes the lists that the last item left open, before the outermost one ends.
  nest_to(0);
  job.Write("    </ul>]]></description>\n");
}

void WriteValuesTable(const ExportJob& job, const TrackPoint& point) {
  const CalendarTime time = job.TimeOf(point);
  const Units units = job.DisplayUnits();
  job.Write("          <description><![CDATA[<table>\n");
  job.Print("            <tr><td><b>Date:</b> %04d-%02d-%02d %02d:%02d:%02d %s </td></tr>\n",
            time.year, time.month, time.day, time.hour, time.minute, time.second,
            std::string_view(job.Has(ExportTimesUtc) ? "UTM" : ""));
  const std::pair<std::string_view, std::wstring> rows[] = {
      {"            <tr><td><b>Vitesse:</b> ", FormatSpeed(point.Speed, units, true)},
      {"            <tr><td><b>Altitude:</b> ", FormatAltitude(point.Altitude, units)},
      {"            <tr><td><b>Distance:</b> ", FormatDistance(point.CumulativeDistance, units)},
      {"            <tr><td><b>Vit. Asc.:</b> ", FormatClimbRate(point.ClimbRate, units)},
  };
  // Only the values are escaped; the openings are markup and must be written as they are.
  for (const auto& [opening, value] : rows) {
    job.Write(opening);
    job.Write(XmlText(value));
    job.Write(" </td></tr>\n");
  }
  job.Print("            <tr><td><b>Cap:</b> %d", point.Course);
  job.Write("</td></tr>\n          </table>]]></description>\n");
}

// A dot for each track point, which tells its values when clicked.
void WriteValueDots(const ExportJob& job) {
  job.Print("      <Folder><name>%s-Stat</name>\n", XmlText(job.Title()));
  // Goes over the track itself and not its segments, so a joint does not get a second dot.
  for (const TrackPoint* point : job.Track()) {
    job.Write("        <Placemark><Style><IconStyle><scale>0.1</scale></IconStyle></Style>\n");
    WriteValuesTable(job, *point);
    job.Write("          <Point>\n");
    WriteAltitudeMode(job);
    const auto [latitude, longitude] = job.Shifted(*point);
    job.Print("            <coordinates>%0.10Lf,%0.10Lf,%0.1f</coordinates>\n", longitude, latitude,
              point->Altitude);
    job.Write(
        "          </Point>\n"
        "        </Placemark>\n");
  }
  job.Write("\t   </Folder>\n");
}

void WriteVertex(const ExportJob& job, const TrackPoint& point) {
  const auto [latitude, longitude] = job.Shifted(point);
  // Blanks separate the vertices in KML, so none may follow a comma inside one.
  job.Print("              %0.10Lf,%0.10Lf,%0.1f \n", longitude, latitude, point.Altitude);
}

void WriteSegment(const ExportJob& job, const TrackSegment& segment, int number) {
  const Colour colour = ColourOf(segment.style);
  job.Print("        <Placemark><name>Segment %d</name>\n", number);
  // KML orders a colour as opacity, blue, green, red: with red 255, green 128 and blue 0 the
  // result is FF0080ff. Line widths of 1, 2 and 3 become 1, 3 and 5.
  job.Print(
      "          <Style><LineStyle><color>FF%06x</color><width>%d</width></LineStyle></Style>\n",
      colour.blue << 16 | colour.green << 8 | colour.red, 2 * LineWidthOf(segment.style) - 1);
  job.Write("          <LineString>\n");
  WriteAltitudeMode(job);
  job.Write("            <coordinates>\n");
  // Starts the line at the last vertex of the segment before, so that no hole shows where the
  // style changes.
  if (segment.joint) WriteVertex(job, *segment.joint);
  for (const TrackPoint* point : segment.points) WriteVertex(job, *point);
  job.Write(
      "            </coordinates>\n"
      "          </LineString>\n"
      "        </Placemark>\n");
}

void WriteLine(const ExportJob& job) {
  job.Print("      <Folder><name>%s</name>\n", XmlText(job.Title()));
  int number = 0;
  // Raised before use, so the segment names count from 1.
  for (const TrackSegment& segment : job.Segments()) WriteSegment(job, segment, ++number);
  job.Write("    </Folder>\n");
}

void WriteTrack(const ExportJob& job) {
  job.Write("  <Folder><name>Trace</name>\n");
  // The option is set only when there are both a track and statistics, so neither the list nor the
  // dots need to check for them.
  if (job.Has(ExportStatistics)) {
    WriteStatisticsList(job);
    WriteValueDots(job);
  }
  if (job.Has(ExportTrackLine)) WriteLine(job);
  job.Write("  </Folder>\n");
}

}  // namespace

void WriteKml(const ExportJob& job) {
  job.Write(
      "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
      "<kml xmlns=\"http://earth.google.com/kml/2.0\">\n"
      "<Document>\n"
      "  <name>WexaVelmora</name>\n");
  if (job.Has(ExportPoints)) WritePoints(job);
  // The job clears both options when there is no track, which spares the document an empty track
  // folder.
  if (job.Has(ExportStatistics) || job.Has(ExportTrackLine)) WriteTrack(job);
  job.Write(
      "</Document>\n"
      "</kml>\n");
}

}  // namespace wexa
