#pragma once

namespace wexa {

// Each asks for a format, the content and a file, and sets ReturnToMap once the file is written.
void RunExportTrackDialog();
void RunExportPointsDialog();
void RunExportRouteDialog();

}  // namespace wexa
