#include "core/data/drift_alarm.h"

#include "core/files/buffered_file.h"
#include "core/records/record_line.h"
#include "core/text/format.h"
#include "core/units/units.h"

namespace wexa {

DriftAlarm::DriftAlarm() {
  AlertFlags = DriftStaticNavOff;
  Sound = L"Alarme";
}

void DriftAlarm::Set(std::wstring_view sound, float radius_km, int period_seconds) {
  Alert::Set(L"", sound, radius_km);
  PeriodSeconds = period_seconds;
}

void DriftAlarm::WriteRecord(BufferedFile& file) const {
  file.WriteText(Sprintf("DstAlert|%d|%s|%0.2f|%d|%d|\n", Sound.size(), Sound,
                         Threshold * kMetresPerKm, AlertFlags.Stored(), PeriodSeconds));
}

LineRead DriftAlarm::ReadRecord(std::string_view line) {
  const auto fields = FieldsAfterTag(line, "DstAlert|");
  if (!fields) return LineRead::kNotMine;
  std::wstring sound;
  float metres = 0;
  int period = 0;
  const FieldsRead read =
      ReadRecordFields(*fields, kRecordSeparator, sound, metres, AlertFlags, period);
  // A period below a second, from a damaged file, would sound the alarm on every tick.
  Set(sound, metres / kMetresPerKm, period >= 1 ? period : DriftAlarm().PeriodSeconds);
  return read.verdict;
}

bool DriftAlarm::Tick(std::wstring_view sound_folder) {
  const DayStamp now = GetLocalTimeDays();
  // Local time can step back, as it does at the end of summer time. That must not silence the
  // alarm for an hour.
  const bool clock_went_back = NextBeepTime > now + (PeriodSeconds + 1.0) / kSecondsPerDay;
  const bool due = NextBeepTime != 0 && (now > NextBeepTime || clock_went_back);
  if (due) PlaySound(sound_folder);
  if (due || NextBeepTime == 0) ScheduleNext(now);
  return due;
}

void DriftAlarm::ScheduleNext(DayStamp time) {
  NextBeepTime = time + PeriodSeconds / kSecondsPerDay;
}

}  // namespace wexa
