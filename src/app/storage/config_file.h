#pragma once

namespace wexa {

// WexaVelmora.ini in the program folder: one line a record, each written and read by the component
// that owns it. UI thread only.

// Sets the shell's settings to their defaults and reads the file over them. Lines that nobody
// knows and values out of range are passed over.
void LoadConfig();

// Rewrites the file and clears ConfigModified. A failure is shown, leaves the old file whole and
// ConfigModified set, and returns false.
bool SaveConfig();

}  // namespace wexa
