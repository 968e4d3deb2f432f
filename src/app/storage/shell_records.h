#pragma once

#include <string_view>

namespace wexa {

class BufferedFile;

// The records of the configuration file that hold the shell's own settings: folders, keys, graphs,
// options, dashboards and address histories.

void ResetShellSettings();

void WriteShellRecords(BufferedFile& file);

// True when the line was one of them. A value that is missing or out of range changes nothing.
bool ReadShellRecord(std::string_view line);

}  // namespace wexa
