/*
 * Writes NMEA sentences from a simulated fix, a time and a fixed table of satellites. Each
 * sentence function formats a body without its `$` and hands it to SealSentence, which adds the
 * start, checksum and line end. Nothing is kept between calls, so the same arguments give the same
 * text.
 */
#include "receiver/sentences.h"

#include <fmt/core.h>

#include <cmath>
#include <cstdint>

namespace wexa {
namespace {

constexpr double kKmPerNauticalMile = 1.852;
constexpr int kSatellitesPerMessage = 4;

struct Satellite {
  int prn;
  int elevation;
  int azimuth;
  bool used;
};

constexpr Satellite kSky[] = {
    {2, 62, 288, true},  {5, 74, 71, true},   {7, 31, 52, true},   {9, 12, 98, false},
    {13, 48, 141, true}, {15, 27, 187, true}, {18, 8, 322, false}, {21, 22, 236, true},
    {26, 39, 338, true}, {29, 18, 14, true},
};

std::string Coordinate(double degrees, int degree_digits, const char* hemispheres) {
  constexpr long long kStepsPerMinute = 100'000;
  // Rounds once, before the split into degrees and minutes, so the minutes can never print as
  // 60.00000. For 45.9 there are 275,400,000 steps, or 2754 minutes, which gives 4554.00000,N.
  const long long steps = std::llround(std::abs(degrees) * 60 * kStepsPerMinute);
  const long long minutes = steps / kStepsPerMinute;
  return fmt::format("{:0{}}{:02}.{:05},{}", minutes / 60, degree_digits, minutes % 60,
                     steps % kStepsPerMinute, hemispheres[degrees < 0 ? 1 : 0]);
}

std::string Position(const SimulatedFix& fix) {
  return Coordinate(fix.latitude, 2, "NS") + ',' + Coordinate(fix.longitude, 3, "EW");
}

std::string TimeOfDay(const CalendarTime& utc) {
  return fmt::format("{:02}{:02}{:02}.{:03}", utc.hour, utc.minute, utc.second, utc.millisecond);
}

// Higher satellites are stronger, and every signal flickers a little.
std::string SatelliteFields(const Satellite& satellite, std::int64_t seconds) {
  // In radians, so a full swing takes about 6.3 hours; adding the PRN keeps the satellites out of
  // step.
  const double phase = static_cast<double>(seconds) / 3600 + satellite.prn;
  const long elevation = satellite.elevation + std::lround(6 * std::sin(phase));
  // The 360 keeps the remainder from going negative: satellite 29, at 14 degrees and swung back by
  // 25, comes out at 349.
  const long azimuth = (360 + satellite.azimuth + std::lround(25 * std::cos(phase))) % 360;
  const long flicker = std::lround(2 * std::sin(phase * 700));
  const long snr = (satellite.used ? 28 : 14) + elevation / 5 + flicker;
  return fmt::format(",{:02},{:02},{:03},{:02}", satellite.prn, elevation, azimuth, snr);
}

std::string GsaSentence() {
  constexpr int kSlots = 12;
  std::string body = "GPGSA,A,3";
  int filled = 0;
  for (const Satellite& satellite : kSky) {
    if (!satellite.used) continue;
    body += fmt::format(",{:02}", satellite.prn);
    ++filled;
  }
  // Empty slots still need their commas: eight satellites leave four. The table may mark at most
  // twelve as used, or this count goes negative.
  return SealSentence(body + std::string(kSlots - filled, ',') + ",1.8,1.0,1.5");
}

}  // namespace

std::string SealSentence(const std::string& body) {
  unsigned checksum = 0;
  for (const char c : body) checksum ^= static_cast<std::uint8_t>(c);
  return fmt::format("${}*{:02X}\r\n", body, checksum);
}

std::string GgaSentence(const SimulatedFix& fix, const CalendarTime& utc) {
  // The satellite count of 08 matches the entries marked as used in kSky, so the two must change
  // together.
  return SealSentence(fmt::format("GPGGA,{},{},{},1.0,{:.1f},M,48.0,M,,0000", TimeOfDay(utc),
                                  Position(fix), fix.valid ? "1,08" : "0,00", fix.altitude));
}

std::string RmcSentence(const SimulatedFix& fix, const CalendarTime& utc) {
  return SealSentence(fmt::format("GPRMC,{},{},{},{:.3f},{:.2f},{:02}{:02}{:02},,", TimeOfDay(utc),
                                  fix.valid ? 'A' : 'V', Position(fix),
                                  fix.speed / kKmPerNauticalMile, fix.course, utc.day, utc.month,
                                  utc.year % 100));
}

std::string VtgSentence(const SimulatedFix& fix) {
  return SealSentence(fmt::format("GPVTG,{:.2f},T,,M,{:.3f},N,{:.1f},K", fix.course,
                                  fix.speed / kKmPerNauticalMile, fix.speed));
}

std::string SkySentences(const CalendarTime& utc) {
  constexpr int kInView = std::size(kSky);
  // Rounds up: ten satellites take three messages of 4, 4 and 2, with `next` running on from one
  // to the next.
  constexpr int kMessages = (kInView + kSatellitesPerMessage - 1) / kSatellitesPerMessage;
  const std::int64_t seconds = ToMilliseconds(utc) / 1000;
  std::string text = GsaSentence();
  for (int message = 1, next = 0; message <= kMessages; ++message) {
    std::string body = fmt::format("GPGSV,{},{},{:02}", kMessages, message, kInView);
    for (; next < kInView && next < message * kSatellitesPerMessage; ++next) {
      body += SatelliteFields(kSky[next], seconds);
    }
    text += SealSentence(body);
  }
  return text;
}

}  // namespace wexa
