/*
 * Saves the view's settings, alerts, drift alarm and maps as tagged text lines and restores them.
 * ReadStateRecord finds the tag of a line and passes the rest to the reader for that kind. Status
 * fields carry no names, so the formats, the writer's arguments and the readers must keep the same
 * order. Values that would not work as settings are mostly replaced by defaults while reading.
 */
#include <cmath>
#include <iterator>

#include "core/files/buffered_file.h"
#include "core/records/record_line.h"
#include "core/text/format.h"
#include "core/units/units.h"
#include "mapview/map_view.h"
#include "mapview/records/record_tags.h"

namespace wexa {
namespace {

template <typename Value>
Value Take(RecordLine& record) {
  // Starts at zero, which is the result if Read stores nothing.
  Value value{};
  record.Read(value);
  return value;
}

// The centre's longitude, then its latitude, in half-turns; the minimum distance in metres.
constexpr std::string_view kStatusFormat =
    "DIZEvi|Status4|%d|%d|%d|%d|%d|%0.2f|%.4f|%.12Lf|%.12Lf|%d|%d|%d|%0.2f|%d|\n";
// The arrival radius in metres, the sound's name as counted text, the approach history's size.
constexpr std::string_view kNavigationStatusFormat = "DIZEvi|NavStatus3|%0.2f|%d|%s|%d|\n";
// The reader matches the tag and the writer prints the format, so changing just one of them must
// not compile.
static_assert(kStatusFormat.starts_with(kStatusTag));
static_assert(kNavigationStatusFormat.starts_with(kNavigationStatusTag));

int BudgetIndexOr(int index, int fallback) {
  return index >= 0 && index < std::ssize(TrackPointBudgets) ? index : fallback;
}

float PositiveOr(float value, float fallback) {
  // The first test also turns away NaN, for which every comparison is false; the second turns away
  // infinity.
  return value > 0 && std::isfinite(value) ? value : fallback;
}

}  // namespace

void MapView::WriteStateRecords(BufferedFile& file) const {
  // These fourteen arguments pair with the fields of ReadStatus one by one. A field added, removed
  // or moved here needs the same change there and in the format.
  file.WriteText(Sprintf(kStatusFormat, ModeFlags.Stored(), DisplayFlags.Stored(),
                         Tracks.LiveBudgetIndex.load(), Tracks.LayerBudgetIndex.load(),
                         reserved_word_, Tracks.TrailingTrackLength.load(), Transform.UserScale,
                         Transform.ViewCentre.Longitude, Transform.ViewCentre.Latitude,
                         Tracks.NewPointStyle.load(), UtmZone, Points.HighestPointNumber,
                         Tracks.MinTrackPointDistance * kMetresPerKm, ClimbSpeedPeriod.load()));
  for (const Alert* alert : Alerts.AlertsList) {
    file.WriteText(kViewAlertTag);
    alert->WriteRecord(file);
  }
  // Kilometres in memory become metres in the file: the default radius of 0.05 is written as
  // 50.00. The sound's length goes before its text, since the text is read back by count.
  file.WriteText(Sprintf(kNavigationStatusFormat, Navigation.ArrivalRadius * kMetresPerKm,
                         Navigation.ArrivalSound.size(), Navigation.ArrivalSound,
                         Live.ApproachHistorySize()));
  file.WriteText(kViewDriftAlarmTag);
  Alerts.Drift.WriteRecord(file);
}

void MapView::WriteMapRecords(BufferedFile& file) const {
  for (const auto& map : Maps.AllMaps()) {
    // Tiles from the internet and removed maps are not stored.
    if (map->IsInternetTile() || map->IsRemoved()) continue;
    file.WriteText(kViewMapTag);
    map->WriteRecord(file);
  }
}

LineRead MapView::ReadStateRecord(std::string_view line) {
  std::optional<std::string_view> fields;
  // A match leaves the text after the tag in `fields`, which the branch then reads; a miss leaves
  // it empty.
  const auto is = [&](std::string_view tag) {
    fields = FieldsAfterTag(line, tag);
    return fields.has_value();
  };

  if (is(kViewPointTag)) {
    Point point;
    const LineRead read = point.ReadRecord(*fields);
    // Added even if an equal point is listed, unlike a route point, which may reuse one.
    if (read == LineRead::kTaken) MergePoint(point, MergeMode::kAlwaysAdd);
    return read;
  }
  if (is(kStatusTag)) return ReadStatus(*fields);
  if (is(kViewAlertTag)) {
    Alert alert;
    const LineRead read = alert.ReadRecord(*fields);
    // Alerts are settings: a damaged one is kept, as a damaged drift alarm is.
    if (read != LineRead::kNotMine) AddOrUpdateAlert(alert);
    return read;
  }
  if (is(kViewDriftAlarmTag)) return Alerts.Drift.ReadRecord(*fields);
  if (is(kViewMapTag)) return Maps.AddMapFromRecord(*fields);
  if (is(kNavigationStatusTag)) return ReadNavigationStatus(*fields);
  // Gets the whole line because it tests for its tag itself. A line that matches no tag at all
  // comes back from here as kNotMine.
  return LineReadOf(ReadRoutePoint(line, L"Route"));
}

LineRead MapView::ReadStatus(std::string_view fields) {
  // Each read takes the next field, so none may be skipped or swapped. Values are stored as they
  // come, and the verdict is asked for only at the end.
  RecordLine record(fields, kRecordSeparator);
  record.Read(ModeFlags);
  record.Read(DisplayFlags);
  // This field is used as an index into AutoZoomLimitFactors, so a value past the table falls back
  // to the default.
  if (GetDisplayField(DisplayAutoZoomLimit) >= std::ssize(AutoZoomLimitFactors)) {
    SetDisplayField(DisplayAutoZoomLimit, kDefaultAutoZoomLimit);
  }
  Tracks.LiveBudgetIndex = BudgetIndexOr(Take<int>(record), TrackState::kDefaultLiveBudgetIndex);
  Tracks.LayerBudgetIndex = BudgetIndexOr(Take<int>(record), TrackState::kDefaultLayerBudgetIndex);
  // Kept only so that WriteStateRecords can write it back in its place.
  record.Read(reserved_word_);
  Tracks.TrailingTrackLength = PositiveOr(Take<float>(record), TrackState::kDefaultTrailingLength);
  Transform.UserScale = PositiveOr(Take<float>(record), ViewTransform::kInitialScale);

  HalfTurnPosition centre;
  record.Read(centre.Longitude);
  record.Read(centre.Latitude);
  // Must come before the GPS point is placed, as that copies Transform.ViewCentre and not
  // `centre`.
  SetCentre(centre);
  // Until the first fix the GPS point stands there, so that following it stays in place.
  Points.Gps->LonHalfTurns = Transform.ViewCentre.Longitude;
  Points.Gps->LatHalfTurns = Transform.ViewCentre.Latitude;
  Points.Gps->UpdateProjection(false);

  const auto style = Take<ColourWord>(record);
  // The sign is tested first, so a negative style does not reach ColourIndexOf. Style 0 replaces
  // whatever is rejected.
  Tracks.NewPointStyle = style >= 0 && ColourIndexOf(style) < kColourCount ? style : 0;
  record.Read(UtmZone);
  record.Read(Points.HighestPointNumber);
  // Two decimals of a metre are stored, so a distance of 0.004 m is written as 0.00 and comes back
  // as the default.
  Tracks.MinTrackPointDistance =
      PositiveOr(Take<float>(record) / kMetresPerKm, TrackState::kDefaultMinDistance);
  Live.SetClimbSpeedPeriod(Take<int>(record));
  return record.Verdict();
}

LineRead MapView::ReadNavigationStatus(std::string_view fields) {
  RecordLine record(fields, kRecordSeparator);
  Navigation.ArrivalRadius = Take<float>(record) / kMetresPerKm;
  record.Read(CountedText{Navigation.ArrivalSound, kSoundNameSize});
  Live.SetApproachHistorySize(Take<int>(record));
  return record.Verdict();
}

}  // namespace wexa
