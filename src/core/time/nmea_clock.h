#pragma once

#include <string_view>

namespace wexa {

// Sets the device clock's UTC time of day from "hhmmss[.sss]". A field that is no such time
// changes nothing.
void SetClockFromNmeaTime(std::string_view field);

// Sets the device clock's UTC date, in the current century, from "ddmmyy". A field that is no such
// date changes nothing.
void SetDateFromNmeaDate(std::string_view field);

}  // namespace wexa
