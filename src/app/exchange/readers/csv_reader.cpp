/*
 * Turns each complete comma-separated line of an import job into a waypoint labelled by its group,
 * and leaves it to the job to drop those without a valid position.
 */
#include "app/exchange/readers/readers.h"
#include "core/records/record_line.h"
#include "core/text/strings.h"

namespace wexa {
namespace {

// The comma appears only between two filled texts: "A" and "B" give "A,B", while "A" and "" give
// "A".
std::wstring Joined(const std::wstring& first, const std::wstring& second) {
  return first.empty() || second.empty() ? first + second : first + L',' + second;
}

}  // namespace

void ParseCsv(ImportJob& job) {
  while (const std::optional<std::string_view> line = job.NextLine()) {
    std::wstring name, description, longitude, latitude, unused, long_name, rest_of_name;
    if (!ReadRecordFields(*line, ',', BareText{name}, BareText{description}, BareText{longitude},
                          BareText{latitude}, BareText{unused}, BareText{long_name},
                          BareText{rest_of_name})
             .complete) {
      continue;
    }
    Waypoint point{.name = Joined(long_name, rest_of_name),
                   .position = ParsePosition(WideToNarrow(latitude), WideToNarrow(longitude)),
                   .label = Waypoint::Label::kGroup};
    // The first field and the description count only when both long-name fields are empty.
    if (point.name.empty()) {
      point.name = name;
      if (!EqualsNoCase(description, name)) point.comment = description;
    }
    job.AddPoint(point);
  }
}

}  // namespace wexa
