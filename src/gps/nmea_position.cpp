// The sentences that make the fix: GGA, RMC and VTG.
#include <cmath>

#include "core/no_value.h"
#include "core/text/numbers.h"
#include "core/time/nmea_clock.h"
#include "core/units/units.h"
#include "gps/nmea_parser.h"

namespace wexa {
namespace {

constexpr std::size_t kTooShortCoordinate = 6;
// GGA fix qualities: of no fix, and of positions that were not measured.
constexpr int kNoFix = 0;
constexpr int kDeadReckoning = 6;
constexpr int kSimulated = 8;
constexpr double kLargestLatitude = 90;
constexpr double kLargestLongitude = 180;

// Reads "dddmm.mmmm" and its hemisphere.
std::optional<double> ParseLatLon(NmeaSentence& sentence, double largest) {
  std::string_view field = sentence.NextField();
  const std::string_view hemisphere = sentence.NextField();
  if (!IsNumericField(field, kTooShortCoordinate)) return std::nullopt;
  const std::optional<double> value = TakeDouble(field);
  if (!value || !field.empty()) return std::nullopt;

  const double whole_degrees = std::trunc(*value / 100);
  const double minutes = *value - 100 * whole_degrees;
  const double degrees = whole_degrees + minutes / 60;
  // Exactly 60 minutes is a careless writer's rounding, and still the right place.
  if (std::abs(minutes) > 60 || std::abs(degrees) > largest) return std::nullopt;
  return hemisphere.starts_with('S') || hemisphere.starts_with('W') ? -degrees : degrees;
}

}  // namespace

template <typename Value, typename NewValue>
void NmeaParser::StoreShown(Value& shown, const NewValue& value) {
  if (shown != value) NmeaFlags.Set(DataChanged);
  shown = value;
}

void NmeaParser::ParseGga(NmeaSentence& sentence) {
  TakeClockField(sentence.NextField(), UtcTimeText, ClockTimeSet, SetClockFromNmeaTime);
  const auto latitude = ParseLatLon(sentence, kLargestLatitude);
  const auto longitude = ParseLatLon(sentence, kLargestLongitude);
  // An empty quality is no fix, as 0 is. A position that was reckoned, entered by hand or simulated
  // is one only while the RMC of the second does not call it void.
  const int quality = sentence.NextInt().value_or(kNoFix);
  const bool estimated = quality >= kDeadReckoning && quality <= kSimulated;
  epoch_.estimated = epoch_.estimated || estimated;
  TakePosition(latitude, longitude, quality == kNoFix || (estimated && epoch_.void_status));

  sentence.SkipFields(2);  // satellites used, horizontal dilution
  const std::optional<float> altitude = sentence.NextFloat();
  sentence.SkipFields(1);  // its unit
  if (altitude) TakeAltitude(*altitude, sentence.NextFloat());
}

void NmeaParser::ParseRmc(NmeaSentence& sentence) {
  TakeClockField(sentence.NextField(), UtcTimeText, ClockTimeSet, SetClockFromNmeaTime);
  const bool is_void = sentence.NextField() == "V";
  epoch_.void_status = epoch_.void_status || is_void;
  const auto latitude = ParseLatLon(sentence, kLargestLatitude);
  const auto longitude = ParseLatLon(sentence, kLargestLongitude);
  TakePosition(latitude, longitude, is_void);
  TakeSpeed(sentence.NextFloat());
  TakeCourse(sentence.NextFloat());
  TakeClockField(sentence.NextField(), DateText, ClockDateSet, SetDateFromNmeaDate);
}

void NmeaParser::ParseVtg(NmeaSentence& sentence) {
  TakeCourse(sentence.NextFloat());
  sentence.SkipFields(3);  // 'T', the magnetic course, 'M'
  TakeSpeed(sentence.NextFloat());
}

// Without a fix, receivers go on sending a stale position, or 0, 0, or worse.
void NmeaParser::TakePosition(std::optional<double> latitude, std::optional<double> longitude,
                              bool is_void) {
  const bool valid = latitude && longitude && !is_void;
  if (valid) {
    StoreShown(CurrentFix.Latitude, *latitude);
    StoreShown(CurrentFix.Longitude, *longitude);
  }
  SetFixValid(valid);
}

void NmeaParser::SetFixValid(bool valid) {
  NmeaFlags.Set(PositionValid, valid);
  epoch_.pending = valid;
  if (valid) CurrentFix.Time = GetRunTimeDays();
}

void NmeaParser::TakeClockField(std::string_view field, std::string& text, NmeaFlag done,
                                void (*set_clock)(std::string_view)) {
  if (field.empty()) return;
  StoreShown(text, field.substr(0, kLongestClockText));
  if (NmeaFlags.Has(PositionValid) && NmeaFlags.Has(UpdateTime) && !NmeaFlags.Has(done)) {
    set_clock(text);
    NmeaFlags.Set(done);
  }
}

void NmeaParser::TakeAltitude(float altitude, std::optional<float> separation) {
  if (separation && NmeaFlags.Has(GeoidFromReceiver)) StoreShown(GeoidSeparation, *separation);
  if (NmeaFlags.Has(GeoidCorrection)) {
    if (!separation) NmeaFlags.Clear(GeoidFromReceiver);
    // The receiver's model of the geoid is taken out, and ours put in.
    altitude = (altitude + separation.value_or(0)) - GeoidSeparation;
  }
  if (std::isfinite(altitude)) StoreShown(CurrentFix.Altitude, altitude);
}

void NmeaParser::TakeSpeed(std::optional<float> knots) {
  if (knots && std::abs(*knots) < NoValue)
    StoreShown(CurrentFix.Speed, *knots / kNauticalMilesPerKm);
}

void NmeaParser::TakeCourse(std::optional<float> degrees) {
  if (degrees && std::abs(*degrees) < NoValue) {
    StoreShown(CurrentFix.Course, static_cast<int>(std::lround(*degrees)));
  }
}

}  // namespace wexa
