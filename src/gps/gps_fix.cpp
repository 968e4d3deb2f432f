#include "gps/gps_fix.h"

#include <cmath>

#include "core/geo/lat_lon.h"
#include "core/records/binary_record.h"

namespace wexa {

bool IsPlausible(const GpsFix& fix) {
  return IsOnGlobe({fix.Latitude, fix.Longitude}) && fix != GpsFix{} &&
         std::isfinite(fix.Speed + fix.Altitude + fix.Signal + fix.Time);
}

std::vector<std::uint8_t> PackGpsFix(const GpsFix& fix) {
  return PackBinaryRecord(fix.Latitude, fix.Longitude, fix.Speed, fix.Altitude, fix.Course,
                          fix.Signal, fix.Time);
}

GpsFix UnpackGpsFix(std::span<const std::uint8_t, kGpsFixRecordSize> record) {
  GpsFix fix;
  UnpackBinaryRecord(record, fix.Latitude, fix.Longitude, fix.Speed, fix.Altitude, fix.Course,
                     fix.Signal, fix.Time);
  return fix;
}

}  // namespace wexa
