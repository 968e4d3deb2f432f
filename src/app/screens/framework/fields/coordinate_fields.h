#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "core/geo/lat_lon.h"
#include "core/no_value.h"
#include "core/units/coordinate_text.h"
#include "platform/ui/dialog.h"

// A position in the user's coordinate format, in the fields that form.h names.
namespace wexa {

class Point;

// In the order of CoordinateFormat.
inline constexpr std::wstring_view CoordinateFormatNames[] = {L"DD.DDDDDD", L"DD°MM.MMMM",
                                                              L"DD°MM'SS.SS", L"UTM"};

// Whether the user is told what is wrong with a field.
enum class FieldMessages { kShow, kNone };

// Outside UTM a coordinate typed in another format is accepted too, with a notice.
std::optional<double> ValidateCoordinateField(const Control& field, CoordinateAxis axis,
                                              FieldMessages messages);

// The position fields of a screen. A field that the user leaves as it was shown reads back as the
// value it was shown from, not at the precision of its text.
class CoordinateFields {
 public:
  explicit CoordinateFields(const Dialog& dialog) : dialog_(dialog) {}

  // kAbsentCoordinate leaves a field empty. The zone is shown in UTM only.
  void Show(double latitude, double longitude);
  // Stops at the first field that is not valid.
  std::optional<LatLon> Read(FieldMessages messages) const;

  // "Use GPS location". False, with the fields as they were, when there has been no fix.
  bool ShowGpsPosition();
  // "Use manual location".
  void ShowViewCentre();
  // The position of a point that has one, else that of the last fix, else none.
  void ShowPositionOrFix(const Point& point);

 private:
  bool IsAsShown(int field) const;

  const Dialog& dialog_;
  LatLon shown_{kAbsentCoordinate, kAbsentCoordinate};
  std::array<std::wstring, 3> texts_;  // of the latitude, longitude and zone fields
};

}  // namespace wexa
