#pragma once

namespace wexa {

void RunTrackSettings();

}  // namespace wexa
