#pragma once

#include <optional>
#include <string_view>

#include "core/geo/lat_lon.h"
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

// Stops at the first field that is not valid.
std::optional<LatLon> ReadCoordinateFields(const Dialog& dialog, FieldMessages messages);

// kAbsentCoordinate leaves a field empty. The zone is shown in UTM only.
void ShowCoordinateFields(const Dialog& dialog, double latitude, double longitude);

// "Use GPS location". False, with the fields as they were, when there has been no fix.
bool ShowGpsPosition(const Dialog& dialog);

// "Use manual location".
void ShowViewCentre(const Dialog& dialog);

// The position of a point that has one, else that of the last fix, else none.
void ShowPositionOrFix(const Dialog& dialog, const Point& point);

}  // namespace wexa
