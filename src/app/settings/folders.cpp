#include "app/settings/folders.h"

#include "core/text/format.h"
#include "mapview/map_view.h"

namespace wexa {

std::wstring ProgramFile(std::wstring_view name) {
  return Sprintf(L"%s\\%s", MainMapView->ProgramFolder, name);
}

}  // namespace wexa
