/*
 * Tells who speaks from the letters behind the '$' of a six-character identifier: "$GPGGA" gives
 * GP and kGps, "$GLGSV" gives GL and kOther.
 */
#include "gps/nmea_talker.h"

namespace wexa {
namespace {

constexpr std::size_t kIdentifierLength = 6;

}  // namespace

std::optional<Talker> TalkerOf(std::string_view identifier) {
  if (identifier.size() != kIdentifierLength || identifier[0] != '$' || identifier[1] == 'P') {
    return std::nullopt;
  }
  Talker talker{.code = {identifier[1], identifier[2]}};
  if (identifier.substr(1, 2) == "GN") talker.kind = TalkerKind::kCombined;
  if (identifier.substr(1, 2) == "GP") talker.kind = TalkerKind::kGps;
  return talker;
}

}  // namespace wexa
