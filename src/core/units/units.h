#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wexa {

// "Metric", "Anglo-Saxon" (miles, feet) and "Marine" (nautical miles, knots, feet).
enum class Units { kMetric, kImperial, kNautical };

// The choice that the view's two display flags stand for.
constexpr Units UnitsFromFlags(bool imperial, bool nautical) {
  return imperial ? Units::kImperial : nautical ? Units::kNautical : Units::kMetric;
}

inline constexpr float kMetresPerKm = 1000;
inline constexpr float kMilesPerKm = 0.62137f;
inline constexpr float kNauticalMilesPerKm = 0.53997f;
inline constexpr float kFeetPerMetre = 3.28083f;

// One decimal below 9.95 or when asked for, else none; then the unit.
std::wstring FormatValueUnit(float value, std::wstring_view unit, bool one_decimal = false);

// These give an empty text for NoValue and above.
std::wstring FormatSpeed(float kmh, Units units, bool one_decimal = false);
std::wstring FormatAltitude(float metres, Units units);
std::wstring FormatClimbRate(float metres_per_minute, Units units);
std::wstring FormatNumber(float value);
std::wstring FormatPercent(float value);

std::wstring FormatDecibel(float value);
std::wstring FormatByteSize(std::int64_t bytes);

// Whether a distance is in feet or metres, or in miles. Metric distances always choose by size.
enum class DistanceUnit { kAutomatic = 0, kSmall = 1, kLarge = -1 };

// An empty text for NoValue.
std::wstring FormatDistance(float km, Units units, DistanceUnit unit = DistanceUnit::kAutomatic);

enum class ClockMode {
  kDuration = 0,
  kTimeAndDayOffset = 1,  // of a DayStamp: "14h05m09s j-1" for yesterday
  kTimeOfDay = -1,        // of a DayStamp
};

// "1h30m00s", or "1h30" in the short form. The clock modes give an empty text for 0.
std::wstring FormatTimeSpan(double days, ClockMode mode = ClockMode::kDuration,
                            bool short_form = false);

}  // namespace wexa
