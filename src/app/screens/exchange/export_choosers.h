#pragma once

// The file step of the export that MainExportSettings describes. Each proposes a name, returns
// whether a file was chosen, and leaves its path in PathBuffer.
namespace wexa {

// Marks the points to export first, and says so when there is nothing to write.
bool ChooseExportFile();

bool ChooseRouteExportFile();

}  // namespace wexa
