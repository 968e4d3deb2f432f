#pragma once

namespace wexa {

// The options that both the quick setup and the keys switch. Each sets ConfigModified.

// A new recording does not join the old one.
void ToggleRecording();
void ToggleTurningView();
// Auto, manual, proportional, and round again.
void CycleZoomMode();
// False after the user was told that the GPS did not start; the new state stays all the same.
bool ToggleGps();
// Runs the colour picker on the style of new track points. False when it was cancelled.
bool ChooseTrackColour();

}  // namespace wexa
