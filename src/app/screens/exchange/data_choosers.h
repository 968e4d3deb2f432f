#pragma once

#include <string_view>

// The choosers of track and route files. Each returns whether a file was chosen, leaves its path in
// PathBuffer and remembers its folder.
namespace wexa {

// These two propose a name, or say that there is nothing to save.
bool ChooseTrackSaveFile();
bool ChooseRouteSaveFile();

bool ChooseTrackFile();
bool ChooseRouteFile();

inline constexpr std::wstring_view kNoTrackToSave = L"No track to save";
inline constexpr std::wstring_view kNoRouteToSave = L"No route to save";

// A single point is no track.
bool HasTrackToSave();

// Ends a chooser before it opens: shows the reason, empties PathBuffer and returns false.
bool RefuseToSave(std::wstring_view reason);

}  // namespace wexa
