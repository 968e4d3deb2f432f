#include <cmath>

#include "core/data/track_point.h"
#include "core/files/buffered_file.h"
#include "core/records/binary_record.h"
#include "core/records/record_line.h"
#include "core/text/format.h"

namespace wexa {
namespace {

// Version 0 lacks the climb rate.
constexpr std::uint8_t kBinaryVersion = 1;

// Files count the zone's offset in whole hours, as they always have. An offset that is no whole
// number of hours (India, Nepal, Newfoundland) is stored in minutes, where no count of hours
// reaches.
constexpr int kMostZoneHours = 24;

int StoredZoneOffset(int minutes) { return minutes % 60 == 0 ? minutes / 60 : minutes; }

int ZoneOffsetFromStore(int stored) {
  return std::abs(stored) <= kMostZoneHours ? stored * 60 : stored;
}

// How the "Trc" lines of each age differ.
struct TextVersion {
  std::string_view tag;
  bool has_zone_offset = false;
  bool old_signal_scale = false;
  bool scaled_longitude = false;
};

constexpr TextVersion kTextVersions[] = {
    {.tag = "Trc5|", .has_zone_offset = true},
    {.tag = "Trc4|"},
    {.tag = "Trc3|"},
    {.tag = "Trc2|", .old_signal_scale = true},
    {.tag = "Trc|", .old_signal_scale = true, .scaled_longitude = true},
};

// The sample holds what was read, also of a damaged line.
struct SampleRead {
  LineRead read = LineRead::kNotMine;
  TrackSample sample;
};

SampleRead ReadTrcFields(std::string_view fields, const TextVersion& version) {
  TrackSample sample;
  const FieldsRead read =
      ReadRecordFields(fields, kRecordSeparator, sample.longitude, sample.latitude, sample.speed,
                       sample.altitude, sample.course, sample.signal, sample.merged_fix_count,
                       sample.flags.emplace(), sample.style, sample.time, sample.zone_offset);
  sample.style = ClampColourWord(sample.style);
  sample.zone_offset = version.has_zone_offset ? ZoneOffsetFromStore(sample.zone_offset) : NoValue;
  if (version.old_signal_scale) sample.signal = (sample.signal - 100) / 130 * 10 + 31;
  if (version.scaled_longitude) sample.longitude /= std::cos(sample.latitude * kPi);
  return {.read = read.verdict, .sample = sample};
}

SampleRead ReadSample(std::string_view line) {
  for (const TextVersion& version : kTextVersions) {
    if (const auto fields = FieldsAfterTag(line, version.tag)) {
      return ReadTrcFields(*fields, version);
    }
  }
  const auto oldest = FieldsAfterTag(line, "GPSTrace|");
  if (!oldest) return {};
  TrackSample sample;
  const FieldsRead read = ReadRecordFields(
      *oldest, kRecordSeparator, sample.longitude, sample.latitude, sample.speed, sample.altitude,
      sample.course, sample.merged_fix_count, sample.flags.emplace());
  return {.read = read.verdict, .sample = sample};
}

template <typename... Newer>
bool Unpack(const BinaryRecord& record, TrackPoint& point, Newer&... newer_fields) {
  return UnpackBinaryRecord(
      record.fields, point.Longitude, point.Latitude, point.Speed, point.Altitude, point.Course,
      point.Signal, point.MergedFixCount, point.Flags, point.Style, point.Time, point.ZoneOffset,
      point.SmoothedAltitude, point.SmoothedSpeed, point.SmoothedSignal, newer_fields...);
}

}  // namespace

void TrackPoint::WriteRecord(BufferedFile& file) const {
  if (file.IsBinary()) {
    file.WriteRecord(PackBinaryRecord(RecordKind::kTrackPoint, kBinaryVersion, Longitude, Latitude,
                                      Speed, Altitude, Course, Signal, MergedFixCount,
                                      Flags.Stored(), Style, Time, StoredZoneOffset(ZoneOffset),
                                      SmoothedAltitude, SmoothedSpeed, SmoothedSignal, ClimbRate));
    return;
  }
  file.WriteText(Sprintf("Trc5|%.12Lf|%.12Lf|%.2f|%.2f|%d|%.1f|%d|%d|%d|%0.6Lf|%d|\n", Longitude,
                         Latitude, Speed, Altitude, Course, Signal, MergedFixCount, Flags.Stored(),
                         Style, Time, StoredZoneOffset(ZoneOffset)));
}

LineRead TrackPoint::ReadTextRecord(std::string_view line) {
  const SampleRead read = ReadSample(line);
  if (read.read == LineRead::kTaken) Set(read.sample);
  return read.read;
}

bool TrackPoint::ReadBinaryRecord(std::span<const std::uint8_t> bytes) {
  const auto record = BinaryRecord::OfKind(RecordKind::kTrackPoint, bytes);
  if (!record || record->version > kBinaryVersion) return false;
  TrackPoint read = *this;
  read.ClimbRate = 0;
  const bool fits =
      (record->version == 0 && Unpack(*record, read)) || Unpack(*record, read, read.ClimbRate);
  if (!fits) return false;
  *this = read;
  Style = ClampColourWord(Style);
  ZoneOffset = ZoneOffsetFromStore(ZoneOffset);
  Normalize();
  return true;
}

}  // namespace wexa
