#include "mapview/map_view.h"

namespace wexa {
namespace {

// Besides AlertRepeat, saved alerts may carry three other bits that mean the same.
constexpr std::uint32_t AlertRepeatMask = 0x452;
constexpr DayStamp kRepeatPause = 10 / kSecondsPerDay;
constexpr DayStamp kRestOfEpisode = 1000;

struct Readings {
  float altitude_km;
  float speed;
  float climb_rate;
  DayStamp now;
};

bool WatchesRise(const Alert& alert) { return alert.AlertFlags.Has(AlertRising); }
bool WatchesFall(const Alert& alert) { return alert.AlertFlags.Has(AlertFalling); }

bool CrossesLevel(Alert& alert, float altitude) {
  const float level = alert.Threshold;
  // A reading on the level is on neither side: the next one tells whether it was crossed.
  if (altitude == level) return false;
  const float previous = alert.LowMark == NoValue ? altitude : alert.LowMark;
  alert.LowMark = altitude;
  return (WatchesRise(alert) && previous < level && altitude > level) ||
         (WatchesFall(alert) && previous > level && altitude < level);
}

bool IsUneven(Alert& alert, float altitude) {
  if (alert.LowMark == NoValue || altitude < alert.LowMark) alert.LowMark = altitude;
  if (alert.HighMark == NoValue || altitude > alert.HighMark) alert.HighMark = altitude;
  const bool rose = WatchesRise(alert) && altitude > alert.LowMark + alert.Threshold;
  const bool fell = WatchesFall(alert) && altitude < alert.HighMark - alert.Threshold;
  if (rose) alert.LowMark = altitude;
  if (fell) alert.HighMark = altitude;
  return rose || fell;
}

// While the value is above `high` or below `low`, the alert sounds once, or every ten seconds.
bool IsOutside(Alert& alert, float value, float low, float high, DayStamp now) {
  if (!(WatchesRise(alert) && value > high) && !(WatchesFall(alert) && value < low)) {
    alert.NextSoundTime = 0;
    return false;
  }
  if (now <= alert.NextSoundTime) return false;
  const bool repeats = (alert.AlertFlags.Value() & AlertRepeatMask) != 0;
  alert.NextSoundTime = now + (repeats ? kRepeatPause : kRestOfEpisode);
  return true;
}

bool Fires(Alert& alert, const Readings& readings) {
  const float limit = alert.Threshold;
  switch (alert.GetKind()) {
    case AlertKind::kAltitude: return CrossesLevel(alert, readings.altitude_km);
    case AlertKind::kUneven: return IsUneven(alert, readings.altitude_km);
    case AlertKind::kSpeed: return IsOutside(alert, readings.speed, limit, limit, readings.now);
    case AlertKind::kClimbSpeed:
      return IsOutside(alert, readings.climb_rate, -limit, limit, readings.now);
    default: return false;  // proximity is checked with the visible points
  }
}

}  // namespace

void MapView::CheckAlerts() {
  if (!Fix.HasPosition) return;
  const TrackPoint* last = LiveTrack().Last();
  const Readings readings{Fix.Altitude / 1000, Fix.Speed, last ? last->ClimbRate : 0,
                          GetRunTimeDays()};
  for (Alert* alert : Alerts.AlertsList) {
    if (alert->AlertFlags.Has(AlertDisabled) || !Fires(*alert, readings)) continue;
    alert->PlaySound(ProgramFolder);
    SetStatusMessage(L"Alert:", alert->Name);
  }
}

void MapView::ArmDriftAlarm() {
  Alerts.Drift.NextBeepTime = 0;
  ViewState.Clear(ViewReplay);
  SetCentre(PositionOf(Alerts.Drift.Anchor));
  SetSelectionCursor();
  ViewState.Clear(ViewPanning);
  ViewState.Set(ViewDriftAlarm);
}

// The watch depends on nothing that the user can move: only on the receiver and the anchor.
void MapView::CheckDriftAlarm() {
  if (!ViewState.Has(ViewDriftAlarm)) return;
  DriftAlarm& alarm = Alerts.Drift;
  const float km =
      OffsetBetween(PositionOf(alarm.Anchor), PositionOf(*Points.Gps)).Length() * kKmPerHalfTurnF;
  if (Fix.IsCurrent && km <= alarm.Threshold) {
    alarm.NextBeepTime = 0;
  } else if (alarm.Tick(ProgramFolder)) {
    SetStatusMessage(L"Drift alarm");
  }
}

}  // namespace wexa
