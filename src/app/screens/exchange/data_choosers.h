#pragma once

// The choosers of track and route files. Each returns whether a file was chosen, leaves its path in
// PathBuffer and remembers its folder.
namespace wexa {

// These two propose a name, or say that there is nothing to save.
bool ChooseTrackSaveFile();
bool ChooseRouteSaveFile();

bool ChooseTrackFile();
bool ChooseRouteFile();

}  // namespace wexa
