#pragma once

namespace wexa {

// The route as a list, in which steps are added, removed, reordered and navigated to.
void RunRouteSteps();

// Navigates to that step and says so in the banner. False when there is no fix, and the user does
// not wait for one.
bool StartNavigation(int step);

}  // namespace wexa
