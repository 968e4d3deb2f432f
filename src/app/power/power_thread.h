#pragma once

namespace wexa {

// While the power thread runs, the device stays awake unless TurnOffBySystem is set, and a resume,
// or a display switched on by other means, ends the program's display-off state.
void StartPowerThread();
void StopPowerThread();

}  // namespace wexa
