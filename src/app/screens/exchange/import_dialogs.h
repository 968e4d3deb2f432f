#pragma once

namespace wexa {

// Each asks for a format and a file and imports it. The first two then set ReturnToMap.
void RunImportPointsDialog();
void RunImportTrackDialog();
void RunImportRouteDialog();

}  // namespace wexa
