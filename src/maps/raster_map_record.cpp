#include <algorithm>
#include <limits>

#include "core/files/buffered_file.h"
#include "core/records/record_line.h"
#include "core/text/format.h"
#include "maps/raster_map.h"

namespace wexa {

void RasterMap::WriteRecord(BufferedFile& file) const {
  const MapSettings map = Settings();
  std::string line = Sprintf("GPSBmp4|%d|%s|%d|%s|%d|", map.Name.size(), map.Name, map.Path.size(),
                             map.Path, map.MapFlags.Stored());
  for (const LatLon corner : map.Corners) {
    line += Sprintf("%.8Lf|%.8Lf|", corner.Latitude, corner.Longitude);
  }
  line += Sprintf("%d|%d|%d|%d|\n", map.Size.Width, map.Size.Height, map.Size.BytesPerPixel,
                  std::min<std::int64_t>(map.Memory, std::numeric_limits<std::int32_t>::max()));
  file.WriteText(line);
}

std::optional<MapSettings> ReadMapRecord(std::string_view line) {
  const auto old_fields = FieldsAfterTag(line, "GPSBmp3|");
  const auto fields = old_fields ? old_fields : FieldsAfterTag(line, "GPSBmp4|");
  if (!fields) return std::nullopt;

  MapSettings map;
  RecordLine record(*fields, kRecordSeparator);
  record.Read(map.Name);
  record.Read(map.Path);
  record.Read(map.MapFlags);
  for (LatLon& corner : map.Corners) {
    record.Read(corner.Latitude);
    record.Read(corner.Longitude);
  }
  if (old_fields) return map;

  int memory = 0;
  for (int* field : {&map.Size.Width, &map.Size.Height, &map.Size.BytesPerPixel, &memory}) {
    record.Read(*field);
  }
  map.Memory = memory;
  return map;
}

}  // namespace wexa
