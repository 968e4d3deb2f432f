#pragma once

#include <string_view>

#include "core/records/line_read.h"

namespace wexa {

class BufferedFile;

// The armed drift alarm, kept in the configuration file so that a restart, or a crash, finds the
// boat still watched. The "AnchorWatch|" line is there only while the alarm is armed: a file
// without it, as every older one is, reads as not armed, and older programs pass over the line.

void WriteAnchorWatch(BufferedFile& file);
// Taken or damaged for the line of the anchor watch, read or not. It leaves the view with
// ViewDriftAlarm set, and the rest of the arming to be done once the whole file is read.
LineRead ReadAnchorWatch(std::string_view line);

}  // namespace wexa
