#include "app/exchange/writers/writers.h"
#include "core/units/coordinate_text.h"
#include "gps/nmea_sentence.h"

namespace wexa {

void WriteNmeaTrack(const ExportJob& job) {
  for (const TrackPoint* point : job.Track()) {
    const CalendarTime time = ExportJob::UtcTimeOf(*point);
    const auto [latitude, longitude] = job.Shifted(*point);
    const std::string body = Sprintf(
        "$GPRMC,%02d%02d%02d.%03d,A,%s%s%0.2f,%0d,%02d%02d%02d,,,A*", time.hour, time.minute,
        time.second, time.millisecond, FormatNmeaLatLon(latitude, CoordinateAxis::kLatitude),
        FormatNmeaLatLon(longitude, CoordinateAxis::kLongitude), point->Speed * kNauticalMilesPerKm,
        point->Course, time.day, time.month, time.year % 100);
    // The checksum covers what lies before the '*'; the file's lines end in a line feed alone.
    std::string sentence = WithChecksum(std::string_view(body).substr(0, body.size() - 1));
    std::erase(sentence, '\r');
    job.Write(sentence);
  }
}

}  // namespace wexa
