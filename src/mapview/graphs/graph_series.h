#pragma once

#include <string>
#include <string_view>

#include "core/data/track_point.h"
#include "core/units/units.h"
#include "mapview/graphs/graph_settings.h"

namespace wexa {

// What there is to know about one kind of curve.
struct SeriesKind {
  GraphSeries Series;
  std::wstring_view Label;
  float TrackPoint::*Value;
  std::wstring (*Format)(float value, Units units);
  int LegendWidth;  // pixels on a small screen
  bool StartsAtZero;
  GraphSeries AxisOwner;  // whose axis it takes when that one is shown too
};

// Null for kNone.
const SeriesKind* FindSeriesKind(GraphSeries series);

}  // namespace wexa
