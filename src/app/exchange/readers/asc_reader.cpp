/*
 * Reads points from lines of longitude, latitude and name separated by commas, passing over lines
 * that start with a semicolon or lack a field.
 */
#include "app/exchange/readers/readers.h"
#include "core/records/record_line.h"
#include "core/text/strings.h"

namespace wexa {

void ParseAsc(ImportJob& job) {
  while (const std::optional<std::string_view> line = job.NextLine()) {
    std::wstring longitude, latitude, name;
    if (line->starts_with(';') ||
        !ReadRecordFields(*line, ',', BareText{longitude}, BareText{latitude}, BareText{name})
             .complete) {
      continue;
    }
    // Longitude comes first in the line but second in ParsePosition.
    job.AddPoint({.name = name,
                  .position = ParsePosition(WideToNarrow(latitude), WideToNarrow(longitude)),
                  .label = Waypoint::Label::kGroup});
  }
}

}  // namespace wexa
