#pragma once

#include <string_view>

#include "core/data/alert.h"
#include "core/data/point.h"

namespace wexa {

// The anchor watch. Its Threshold is the radius in km.
class DriftAlarm : public Alert {
 public:
  DriftAlarm();

  void Set(std::wstring_view sound, float radius_km, int period_seconds);

  // A "DstAlert|" line. The anchor is not saved.
  void WriteRecord(BufferedFile& file) const;
  LineRead ReadRecord(std::string_view line);

  // Called while adrift; true when it sounded. The first beep comes one period after the first
  // call.
  bool Tick(std::wstring_view sound_folder);
  void ScheduleNext(DayStamp time);

  DayStamp NextBeepTime = 0;  // 0: none is scheduled
  Point Anchor;
  int PeriodSeconds = 5;
};

}  // namespace wexa
