#pragma once

namespace wexa {

// The only screen that opens while the drift alarm is armed.
void RunQuickMenu();

}  // namespace wexa
