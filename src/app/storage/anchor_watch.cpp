#include "app/storage/anchor_watch.h"

#include <cmath>

#include "app/services.h"
#include "core/files/buffered_file.h"
#include "core/records/record_line.h"
#include "core/text/format.h"
#include "mapview/map_view.h"

namespace wexa {
namespace {

constexpr std::string_view kAnchorWatchTag = "AnchorWatch|";
// The anchor's latitude and longitude in degrees, and the receiver's StaticNav to give it back.
constexpr std::string_view kAnchorWatchFormat = "AnchorWatch|%.9Lf|%.9Lf|%d|\n";
static_assert(kAnchorWatchFormat.starts_with(kAnchorWatchTag));

bool IsPosition(double latitude, double longitude) {
  return std::isfinite(latitude) && std::isfinite(longitude) && std::abs(latitude) <= 90 &&
         std::abs(longitude) <= 180;
}

}  // namespace

void WriteAnchorWatch(BufferedFile& file) {
  if (!MainMapView->ViewState.Has(ViewDriftAlarm)) return;
  const Point& anchor = MainMapView->Alerts.Drift.Anchor;
  file.WriteText(Sprintf(kAnchorWatchFormat, anchor.Latitude, anchor.Longitude, SavedStaticNav));
}

LineRead ReadAnchorWatch(std::string_view line) {
  const auto fields = FieldsAfterTag(line, kAnchorWatchTag);
  if (!fields) return LineRead::kNotMine;
  double latitude = 0;
  double longitude = 0;
  int static_nav = -1;
  // A damaged line cannot say where the anchor is.
  const FieldsRead read =
      ReadRecordFields(*fields, kRecordSeparator, latitude, longitude, static_nav);
  if (!read.complete || !IsPosition(latitude, longitude)) return read.verdict;
  MainMapView->Alerts.Drift.Anchor.SetLatLon(latitude, longitude);
  SavedStaticNav = static_nav;
  MainMapView->ViewState.Set(ViewDriftAlarm);
  return read.verdict;
}

}  // namespace wexa
