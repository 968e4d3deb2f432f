#pragma once

namespace wexa {

// Sets up the anchor watch; OK arms it and sets ReturnToMap.
void RunDriftAlarmDialog();

}  // namespace wexa
