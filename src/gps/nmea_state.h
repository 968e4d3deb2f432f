#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <string>

#include "core/flags.h"
#include "gps/gps_fix.h"
#include "gps/satellite_table.h"

namespace wexa {

// Guards the live values of the receiver. Innermost, never taken twice, held only briefly.
inline std::mutex GpsDataLock;

enum NmeaFlag : std::uint32_t {
  PositionValid = 0x1,       // the latest position sentence held a fix
  SatellitesComplete = 0x2,  // the table holds a whole satellite cycle
  GeoidCorrection = 0x4,     // option: correct the altitude by the geoid separation
  GeoidFromReceiver = 0x8,   // option: take that separation from the receiver
  NewFix = 0x10,             // a valid position arrived; cleared by whoever takes it
  UpdateTime = 0x20,         // option: set the device clock from the receiver
  ClockTimeSet = 0x40,
  DataChanged = 0x80,  // a shown value changed during the latest chunk
  DataGap = 0x100,     // more than a minute passed before the latest chunk
  ClockDateSet = 0x200,
};

inline constexpr std::size_t kLongestClockText = 31;

// The program's view of the receiver.
struct NmeaState {
  int ReceiverBaud = 0;  // from the receiver's start-up text; 0 when it gave none
  int SentenceCount = 0;
  Flags<NmeaFlag> NmeaFlags{GeoidCorrection, GeoidFromReceiver};
  int SatelliteCount = 0;  // entries filled in the running cycle
  int SatellitesInView = 0;
  SatelliteArray Satellites{};
  GpsFix CurrentFix;
  float Dop = 0;
  float GeoidSeparation = 48.0F;  // metres
  std::string UtcTimeText;        // "hhmmss.sss", as the receiver sends it
  std::string DateText;           // "ddmmyy"
};

}  // namespace wexa
