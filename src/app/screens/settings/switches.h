#pragma once

#include <functional>
#include <string_view>

namespace wexa {

// The options that both the quick setup and the keys switch. Each sets ConfigModified.

// A new recording does not join the old one.
void ToggleRecording();
void ToggleTurningView();
// Auto, manual, proportional, and round again.
void CycleZoomMode();
// Runs the colour picker on the style of new track points. False when it was cancelled.
bool ChooseTrackColour();

// False after the user was told that the GPS did not start; the new state stays all the same.
// `on_switched` runs before the start, which may take seconds.
bool ToggleGps(const std::function<void()>& on_switched = {});
// For a button that does this.
std::wstring_view GpsSwitchCaption();

}  // namespace wexa
