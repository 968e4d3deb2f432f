/*
 * Writes a map's settings as one line of text and reads them back; the order of the fields must be
 * the same in both methods.
 */
#include <algorithm>
#include <limits>

#include "core/files/buffered_file.h"
#include "core/records/record_line.h"
#include "core/text/format.h"
#include "maps/raster_map.h"

namespace wexa {

void RasterMap::WriteRecord(BufferedFile& file) const {
  const MapSettings map = Settings();
  const auto& [a, b, c, d] = map.Corners;
  // The memory is capped because it is read back as an int: 3,000,000,000 bytes are stored as
  // 2,147,483,647.
  file.WriteText(Sprintf(
      "GPSBmp4|%d|%s|%d|%s|%d|%.8Lf|%.8Lf|%.8Lf|%.8Lf|%.8Lf|%.8Lf|%.8Lf|%.8Lf|%d|%d|%d|%d|\n",
      map.Name.size(), map.Name, map.Path.size(), map.Path, map.MapFlags.Stored(), a.Latitude,
      a.Longitude, b.Latitude, b.Longitude, c.Latitude, c.Longitude, d.Latitude, d.Longitude,
      map.Size.Width, map.Size.Height, map.Size.BytesPerPixel,
      std::min<std::int64_t>(map.Memory, std::numeric_limits<std::int32_t>::max())));
}

MapRead ReadMapRecord(std::string_view line) {
  const auto old_fields = FieldsAfterTag(line, "GPSBmp3|");
  const auto fields = old_fields ? old_fields : FieldsAfterTag(line, "GPSBmp4|");
  if (!fields) return {};

  MapSettings map;
  RecordLine record(*fields, kRecordSeparator);
  record.Read(map.Name);
  record.Read(map.Path);
  record.Read(map.MapFlags);
  for (LatLon& corner : map.Corners) {
    record.Read(corner.Latitude);
    record.Read(corner.Longitude);
  }
  // The older line ends after the corners. Size and memory stay 0, which makes Configure look for
  // the size in the image's header if the map is enabled.
  if (old_fields) return {.read = record.Verdict(), .settings = map};

  int memory = 0;
  for (int* field : {&map.Size.Width, &map.Size.Height, &map.Size.BytesPerPixel, &memory}) {
    record.Read(*field);
  }
  map.Memory = memory;
  return {.read = record.Verdict(), .settings = map};
}

}  // namespace wexa
