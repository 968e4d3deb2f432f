#pragma once

#include <string>
#include <string_view>

#include "maps/calibration/calibration.h"

namespace wexa {

enum class OziResult {
  kNeedsUtmZone = -1,
  kCalibrated = 0,
  kNotACalibrationFile = 1,
  kNoPointCount = 2,
  kCannotOpen = 3,
  kBadPointCount = 8,
  kNotFourPoints = 10,
  kBadPointLine = 11,
  kBadPointNumber = 12,
  kUnknownPointTag = 13,
  kIncompletePoint = 14,
  kPointsNotInQuadrants = 15,
  kBadImageSize = 17,
  kNoImageSize = 19,
  kDegeneratePoints = 20,
};

struct OziMap {
  OziResult result = OziResult::kCalibrated;  // The rest is set only when calibrated.
  std::wstring title;
  std::wstring image_path;  // Empty when the image was not found.
  MapCorners corners;
};

// Reads an OziExplorer ".map" file. `utm_zone` is negative in the south and 0 when unknown.
OziMap ReadOziFile(std::wstring_view path, int utm_zone);

}  // namespace wexa
