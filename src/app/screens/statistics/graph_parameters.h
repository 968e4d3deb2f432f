#pragma once

namespace wexa {

// Edits GraphSelection.
void RunGraphParametersDialog();

}  // namespace wexa
