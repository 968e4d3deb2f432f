#pragma once

#include <string>

#include "platform/system/calendar.h"

// What a receiver says. Written apart from the program's parser, so that each checks the other.
namespace wexa {

struct SimulatedFix {
  double latitude = 0;   // degrees, south negative
  double longitude = 0;  // degrees, west negative
  double altitude = 0;   // metres
  double speed = 0;      // km/h
  double course = 0;     // degrees
  bool valid = true;     // otherwise the sentences are marked void
};

// "GPXXX,..." becomes "$GPXXX,...*hh\r\n".
std::string SealSentence(const std::string& body);

std::string GgaSentence(const SimulatedFix& fix, const CalendarTime& utc);
std::string RmcSentence(const SimulatedFix& fix, const CalendarTime& utc);
std::string VtgSentence(const SimulatedFix& fix);

// A GSA sentence and a GSV cycle: ten satellites, eight of them used, drifting with the time.
std::string SkySentences(const CalendarTime& utc);

}  // namespace wexa
