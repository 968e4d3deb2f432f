#pragma once

#include <string_view>

#include "core/records/line_read.h"

namespace wexa {

class BufferedFile;

// The records of the configuration file that hold the shell's own settings: folders, keys, graphs,
// options, dashboards and address histories.

void ResetShellSettings();

void WriteShellRecords(BufferedFile& file);

// What it made of a line. A value that is missing or out of range changes nothing.
LineRead ReadShellRecord(std::string_view line);

}  // namespace wexa
