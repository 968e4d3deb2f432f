/*
 * Gathers what the readers find, filtered by the import options. Readers pull lines through
 * NextLine and push waypoints and track positions back. Track positions go to the thinning, if
 * there is one, and to a full list that is given up beyond its limit. Ask for Fault after the last
 * line, since a zero byte shows only when a further line follows it.
 */
#include "app/exchange/readers/import_job.h"

#include <cmath>

#include "app/exchange/plain_text.h"
#include "app/storage/map_trim.h"
#include "core/files/buffered_file.h"
#include "core/text/numbers.h"

namespace wexa {
namespace {

constexpr int kGroupLabelColour = 1;

// Only blanks may follow the number: "48.5 " passes, "48.5N" does not. The comparison with the
// limit also turns away NaN.
std::optional<double> ParseDegrees(std::string_view text, double limit) {
  const std::optional<double> degrees = TakeDouble(text);
  return degrees && std::abs(*degrees) <= limit && Trimmed(text).empty() ? degrees : std::nullopt;
}

}  // namespace

std::optional<LatLon> ParsePosition(std::string_view latitude, std::string_view longitude) {
  const std::optional<double> north = ParseDegrees(latitude, kDegreesPerHalfTurn / 2);
  const std::optional<double> east = ParseDegrees(longitude, kDegreesPerHalfTurn);
  if (!north || !east) return std::nullopt;
  return LatLon{*north, *east};
}

std::optional<std::string_view> ImportJob::NextLine() {
  PauseForMapTrim(lines_read_++);
  if (!file_.ReadLongLine(line_)) return std::nullopt;
  // A line stops short of its line feed and of the longest piece only at a zero byte, or at the
  // end of the file: here it was not the end. The two halves of a number would be joined.
  zero_byte_ = zero_byte_ || line_ended_early_;
  line_ended_early_ = !line_.ends_with('\n') && line_.size() < BufferedFile::kLongLineSize - 2;
  return line_;
}

ImportFault ImportJob::Fault() const {
  if (zero_byte_) return ImportFault::kDamaged;
  return cut_short_ ? ImportFault::kIncomplete : ImportFault::kNone;
}

void ImportJob::AddPoint(const Waypoint& waypoint) {
  if (!waypoint.position || !options_.Has(ImportPoints)) return;
  // A folder that is present but has an empty name still replaces the group.
  const bool in_folder = waypoint.folder && options_.Has(ImportGroupPerFolder);
  Point& point = data_.Points.emplace_back(
      OnOneLine(waypoint.name), in_folder ? OnOneLine(*waypoint.folder) : group_,
      waypoint.position->Latitude, waypoint.position->Longitude);
  if (options_.Has(ImportDescriptions)) point.SetComment(waypoint.comment);
  point.SetDisplayMode(PointDisplayMode::kSecondary);
  if (waypoint.label == Waypoint::Label::kName) {
    point.Flags.Set(PointHideGroup);
  } else {
    point.Flags.Set(PointHideName);
    point.ColourIndex = kGroupLabelColour;
  }
}

void ImportJob::AddTrackPoint(std::optional<LatLon> position) {
  if (!position || !options_.Has(ImportTrack)) return;
  // Only points that were kept count here, not those the options dropped.
  if (data_.Points.empty()) data_.TrackComesFirst = true;
  if (thinning_) {
    thinning_->Add({.longitude = position->Longitude / kDegreesPerHalfTurn,
                    .latitude = position->Latitude / kDegreesPerHalfTurn});
  }
  // With a limit of 3, the fourth position frees the three kept. The count goes on rising, so the
  // list stays empty from then on.
  if (++track_points_ <= track_limit_) {
    data_.Track.push_back({*position});
  } else if (!data_.Track.empty()) {
    std::vector<ImportedVertex>().swap(data_.Track);  // gives the memory back
  }
}

void ImportJob::EndSegment() {
  if (thinning_) thinning_->EndSegment();
  // The list may be empty, before the first position or once the limit is passed.
  if (!data_.Track.empty()) data_.Track.back().EndsSegment = true;
}

}  // namespace wexa
