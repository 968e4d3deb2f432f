#pragma once

namespace wexa {

// How the five layers get from one run to the next. The GPS thread runs during neither.

// Loads the layers, and asks whether to continue the previous track or to restore the journal.
void LoadTracksAtStartup();

// Writes the backup, the archive and the layers.
void SaveTracksAtExit();

}  // namespace wexa
