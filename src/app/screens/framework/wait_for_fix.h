#pragma once

namespace wexa {

// For commands that need a position. When there has been no fix yet, offers to wait for one on the
// satellites screen. Returns whether there has been one by then.
bool ConfirmWaitForFix();

}  // namespace wexa
