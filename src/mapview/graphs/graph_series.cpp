/*
 * Keeps a table with one row for each kind of curve and looks rows up by series, so that a caller
 * can read and label any curve through the row's member pointer and format function.
 */
#include "mapview/graphs/graph_series.h"

namespace wexa {
namespace {

std::wstring SpeedText(float kmh, Units units) { return FormatSpeed(kmh, units); }
std::wstring SignalText(float decibels, Units) { return FormatDecibel(decibels); }

using enum GraphSeries;

// A smoothed series names its raw one as axis owner, so the two can be compared on one scale.
// Altitudes and climb rate can be negative, so their axes don't start at zero.
constexpr SeriesKind kSeriesKinds[] = {
    {kAltitude, L"Alt", &TrackPoint::Altitude, FormatAltitude, 55, false, kNone},
    {kSmoothedAltitude, L"AvrAlt", &TrackPoint::SmoothedAltitude, FormatAltitude, 75, false,
     kAltitude},
    {kSpeed, L"Spd", &TrackPoint::Speed, SpeedText, 60, true, kNone},
    {kSmoothedSpeed, L"AvrSpd", &TrackPoint::SmoothedSpeed, SpeedText, 80, true, kSpeed},
    {kSignal, L"Sig", &TrackPoint::Signal, SignalText, 55, true, kNone},
    {kSmoothedSignal, L"AvrSig", &TrackPoint::SmoothedSignal, SignalText, 75, true, kSignal},
    {kClimbRate, L"ClbSpd", &TrackPoint::ClimbRate, FormatClimbRate, 65, false, kNone},
};

}  // namespace

// The pointer leads into the static table and stays valid. A number that no row has gives null
// too.
const SeriesKind* FindSeriesKind(GraphSeries series) {
  for (const SeriesKind& kind : kSeriesKinds) {
    if (kind.Series == series) return &kind;
  }
  return nullptr;
}

}  // namespace wexa
