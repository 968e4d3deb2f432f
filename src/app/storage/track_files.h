#pragma once

#include <atomic>
#include <optional>
#include <string>

#include "app/storage/data_file.h"
#include "core/data/colour_word.h"

namespace wexa {

// Track files are binary or text; the reader tells them apart. Every save shows its own failure and
// then leaves the old file whole.

// The layer, 0 to 4, that the track screens load or import into.
inline int CurrentTrackLayer = 0;

// The layers whose files are behind, a bit a layer: see MarkTrackLayerModified.
inline std::atomic<unsigned> ModifiedTrackLayers = 0;

// The file in the program folder that keeps a layer between runs.
std::wstring TrackLayerFile(int layer);
// The live track as it was at the last exit.
std::wstring TrackBackupFile();

enum class TrackLoad { kAppend, kReplace };

// Appends the file's points to the layer, after a gap, or puts them in the place of its own. With a
// `style` they lose theirs. A file that does not open changes nothing, silently.
ReadOutcome LoadTrackLayer(int layer, const std::wstring& path,
                           std::optional<ColourWord> style = {},
                           TrackLoad how = TrackLoad::kAppend);

enum class TrackFileForm { kText, kBinary };

bool SaveTrackLayerFile(int layer, const std::wstring& path, TrackFileForm form);

// Saves a layer to its own file. Saving layer 0 empties the crash journal.
bool SaveTrackLayer(int layer);

// For a change other than recording, such as a colour, an import or a deletion: the next
// SaveModifiedData rewrites the layer's file. A save that fails leaves the layer marked. Any
// thread.
void MarkTrackLayerModified(int layer);
bool HasModifiedTrackLayers();
// False when a layer could not be written.
bool SaveModifiedTrackLayers();

// Deletes the layer's points and marks it. UI thread.
void DeleteTrackLayer(int layer);

// For the GPS thread's two-hour rule, which holds the track-file lock: deletes the live track and
// saves it empty at once, which empties the journal before the fix that begins the new track.
void StartNewLiveTrack();

// Saves the live track as text and, only when that succeeded, deletes it.
bool MoveTrackToFile(const std::wstring& path);

// An empty live track leaves an older backup in place, for "Take the previous track again".
bool SaveTrackBackup();

// With ModeArchiveTrack, moves the live track into a file of the archive folder.
void ArchiveTrack();

}  // namespace wexa
