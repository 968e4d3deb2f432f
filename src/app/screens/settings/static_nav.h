#pragma once

namespace wexa {

// Sends commands through the port itself: the GPS thread must be stopped.
void RunStaticNavDialog();

}  // namespace wexa
