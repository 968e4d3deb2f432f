#pragma once

namespace wexa::point_style {

// The controls that the point editor and the group update have in common.
enum : int {
  kDisplayList = 1095,
  kLabelList = 1096,
  kGroup = 1113,
  kAlertList = 1119,
  kCourseAndDistance = 1133,
  kAlertButton = 1373,
};

}  // namespace wexa::point_style
