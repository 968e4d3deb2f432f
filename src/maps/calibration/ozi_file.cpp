/*
 * Reads a text calibration file in two stages: the lines are first gathered into OziContent, then
 * checked and turned into image corners. The first failure ends the work and its code is passed up
 * unchanged, with kCalibrated meaning that a step succeeded. Reading goes forward only, so the
 * header, the point count, the points and the image size must come in that order. The title and
 * the image path are filled in only after the calibration has succeeded, and a missing image does
 * not undo it.
 */
#include "maps/calibration/ozi_file.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "core/files/buffered_file.h"
#include "core/files/paths.h"
#include "core/geo/utm.h"
#include "core/records/record_line.h"
#include "core/text/strings.h"
#include "maps/calibration/extrapolate_corners.h"
#include "platform/system/file_system.h"

namespace wexa {
namespace {

constexpr std::string_view kSignature = "OziExplorer Map Data File";
constexpr std::string_view kImageSizeTag = "IWH,Map Image Width/Height,";
constexpr std::string_view kImageExtensions[] = {".gif", ".jpg", ".bmp", ".png"};
constexpr int kPointCount = 4;
constexpr int kUnknownSide = -1;

// What the file says, before it is checked.
struct OziContent {
  std::string title;
  std::string image_path;
  std::array<std::optional<PlanePoint>, kPointCount> pixels;
  // Entries stay empty until their line is read, which lets LocatePoints tell a missing point from
  // one at 0, 0.
  std::array<std::optional<PlanePoint>, kPointCount> places;  // longitude or easting first
  int width = kUnknownSide;
  int height = kUnknownSide;
};

// Gives an empty string both for a blank line and at the end of the file.
std::string ReadTrimmedLine(BufferedFile& file) {
  std::string line;
  if (!file.ReadShortLine(line)) return {};
  while (!line.empty() && WidenByte(line.back()) <= L' ') line.pop_back();
  return line;
}

// Lines passed over are consumed and cannot be searched again. On success the matching line is
// left in `line`.
bool SkipToLine(BufferedFile& file, std::string_view start, std::string& line) {
  while (file.ReadShortLine(line)) {
    if (line.starts_with(start)) return true;
  }
  return false;
}

OziResult ReadPointLine(std::string_view line, OziContent& content) {
  std::wstring tag;
  int number = 0;
  PlanePoint values;
  if (!ReadRecordFields(line, ',', BareText{tag}, number, values.x, values.y).complete) {
    return OziResult::kBadPointLine;
  }
  if (number < 1 || number > kPointCount) return OziResult::kBadPointNumber;
  if (tag != L"MMPXY" && tag != L"MMPLL") return OziResult::kUnknownPointTag;
  (tag == L"MMPXY" ? content.pixels : content.places)[number - 1] = values;
  return OziResult::kCalibrated;
}

OziResult ReadContent(BufferedFile& file, OziContent& content) {
  if (!ReadTrimmedLine(file).starts_with(kSignature)) return OziResult::kNotACalibrationFile;
  content.title = ReadTrimmedLine(file);
  content.image_path = ReadTrimmedLine(file);

  std::string line;
  std::wstring tag;
  int count = 0;
  if (!SkipToLine(file, "MMPNUM", line)) return OziResult::kNoPointCount;
  if (!ReadRecordFields(line, ',', BareText{tag}, count).complete) return OziResult::kBadPointCount;
  if (count != kPointCount) return OziResult::kNotFourPoints;

  while (file.ReadShortLine(line) && line.starts_with("MMP")) {
    const OziResult result = ReadPointLine(line, content);
    if (result != OziResult::kCalibrated) return result;
  }
  // A file without this line is still accepted here; the sides keep kUnknownSide and Calibrate
  // looks for another source. Only a line that is present but unreadable is an error.
  if (SkipToLine(file, kImageSizeTag, line) &&
      !ReadRecordFields(line.substr(kImageSizeTag.size()), ',', content.width, content.height)
           .complete) {
    return OziResult::kBadImageSize;
  }
  return OziResult::kCalibrated;
}

OziResult LocatePoints(const OziContent& content, int utm_zone, CalibrationPoints& points) {
  for (int i = 0; i < kPointCount; ++i) {
    if (!content.pixels[i] || !content.places[i]) return OziResult::kIncompletePoint;
    const auto [east, north] = *content.places[i];
    // Values too large for degrees must be metres: 500000 east and 5400000 north are UTM, while
    // 11.5 and 48.1 are taken as longitude and latitude. This is decided for each point by itself.
    const bool is_utm = std::abs(north) > 90 || std::abs(east) > 180;
    if (is_utm && utm_zone == 0) return OziResult::kNeedsUtmZone;
    points[i] = {*content.pixels[i],
                 is_utm ? UtmToLatLon(east, north, utm_zone) : LatLon{north, east}};
  }
  return OziResult::kCalibrated;
}

// Puts the points in the order of the corners. False unless each has a quadrant of its own.
bool SortByQuadrant(CalibrationPoints& points) {
  // Halfway between the lowest and the highest value, not the mean of the four, so points crowded
  // to one side do not shift the dividing line.
  const auto middle = [&](double PlanePoint::*axis) {
    const auto [low, high] = std::minmax({points[0].pixel.*axis, points[1].pixel.*axis,
                                          points[2].pixel.*axis, points[3].pixel.*axis});
    return (low + high) / 2;
  };
  const PlanePoint centre{middle(&PlanePoint::x), middle(&PlanePoint::y)};

  std::array<bool, kPointCount> taken{};
  // Runs over a copy, because the loop overwrites `points` while it sorts.
  for (const CalibrationPoint& point : CalibrationPoints(points)) {
    if (point.pixel.x == centre.x || point.pixel.y == centre.y) return false;
    // Matches the numbering of MapCorner: right adds 1 and below adds 2. With the centre at 500,
    // 400 the point 900, 700 becomes 3, kBottomRight. A point exactly on a dividing line has no
    // quadrant and was refused above.
    const int corner = (point.pixel.x > centre.x ? 1 : 0) + (point.pixel.y > centre.y ? 2 : 0);
    // Four points without a shared quadrant fill all four corners, so no further check for gaps is
    // needed.
    if (std::exchange(taken[corner], true)) return false;
    points[corner] = point;
  }
  return true;
}

// A file without a size will do when its points are the corners of the image.
bool TakeSizeFromPoints(const CalibrationPoints& points, OziContent& content) {
  const auto is_at = [&](MapCorner corner, double x, double y) {
    return points[corner].pixel.x == x && points[corner].pixel.y == y;
  };
  const auto [right, bottom] = points[kBottomRight].pixel;
  // The comparison is exact. Points at 0, 0, at 1000, 0, at 0, 800 and at 1000, 800 give a size of
  // 1000 by 800. The limit is checked before the casts, which are undefined for values that an int
  // cannot hold.
  if (!is_at(kTopLeft, 0, 0) || !is_at(kTopRight, right, 0) || !is_at(kBottomLeft, 0, bottom) ||
      std::max(right, bottom) > std::numeric_limits<int>::max()) {
    return false;
  }
  content.width = static_cast<int>(right);
  content.height = static_cast<int>(bottom);
  return true;
}

OziResult Calibrate(OziContent& content, int utm_zone, MapCorners& corners) {
  CalibrationPoints points;
  const OziResult located = LocatePoints(content, utm_zone, points);
  if (located != OziResult::kCalibrated) return located;
  // Must come before the size is taken from the points and before extrapolation, as both index
  // them by corner.
  if (!SortByQuadrant(points)) return OziResult::kPointsNotInQuadrants;
  const bool has_size = content.width != kUnknownSide && content.height != kUnknownSide;
  if (!has_size && !TakeSizeFromPoints(points, content)) return OziResult::kNoImageSize;
  if (content.width <= 0 || content.height <= 0) return OziResult::kBadImageSize;

  const auto extrapolated = ExtrapolateCorners(points, content.width, content.height);
  if (!extrapolated) return OziResult::kDegeneratePoints;
  corners = *extrapolated;
  return OziResult::kCalibrated;
}

// The file usually names the image by a path of the computer that it was made on.
std::wstring FindImage(std::string_view named_path, std::wstring_view calibration_path) {
  // The stored extension is replaced by each of the list in turn, so the order of the list decides
  // when several images exist. For each one the named path is tried before the folder of the
  // calibration file.
  for (const std::string_view extension : kImageExtensions) {
    std::wstring path = NarrowToWide(SetExtension(named_path, extension));
    if (FileExists(path)) return path;
    // Written on another computer, the path may use either kind of slash.
    path = StripFileName(calibration_path) + L'\\' + path.substr(path.find_last_of(L"\\/") + 1);
    if (FileExists(path)) return path;
  }
  return {};
}

std::wstring TitleWithoutExtension(std::string_view title) {
  constexpr std::size_t kExtensionLength = 4;
  // Drops a dot and three characters, so "town.map" becomes "town". A title of just four
  // characters is kept, since nothing would remain.
  if (title.size() > kExtensionLength && title[title.size() - kExtensionLength] == '.') {
    title.remove_suffix(kExtensionLength);
  }
  return NarrowToWide(title);
}

}  // namespace

OziMap ReadOziFile(std::wstring_view path, int utm_zone) {
  BufferedFile file;
  if (!file.Open(path, BufferedFile::kRead)) return {OziResult::kCannotOpen};

  OziContent content;
  OziMap map{ReadContent(file, content)};
  if (map.result == OziResult::kCalibrated) map.result = Calibrate(content, utm_zone, map.corners);
  if (map.result != OziResult::kCalibrated) return map;
  map.title = TitleWithoutExtension(content.title);
  map.image_path = FindImage(content.image_path, path);
  return map;
}

}  // namespace wexa
