#pragma once

namespace wexa {

void RunTrackMenu();

}  // namespace wexa
