/*
 * Writes each marked point as one comma-separated line, longitude before latitude, with the name
 * repeated where there is no comment.
 */
#include "app/exchange/plain_text.h"
#include "app/exchange/writers/writers.h"
#include "core/text/strings.h"

namespace wexa {
namespace {

std::string Field(std::wstring_view text) {
  std::string field = OnOneLine(WideToNarrow(text));
  // Nothing is quoted, so a comma inside a text would shift the fields after it.
  std::ranges::replace(field, ',', ' ');
  return field;
}

}  // namespace

void WritePointsCsv(const ExportJob& job) {
  for (const Point* point : job.MarkedPoints()) {
    const auto [latitude, longitude] = job.Shifted(*point);
    job.Print("%s,%s,%0.6Lf,%0.6Lf,,,,\n", Field(point->Name),
              Field(point->Comment.empty() ? point->Name : point->Comment), longitude, latitude);
  }
}

}  // namespace wexa
