#pragma once

namespace wexa {

// Every pixel metric is multiplied by this: 1, or 2 on a large screen. The map view sets it when
// it is made, before any other thread runs.
inline int ScreenFactor = 1;

}  // namespace wexa
