#include "app/settings/folders.h"

#include "core/text/format.h"
#include "mapview/map_view.h"
#include "platform/system/sound.h"

namespace wexa {

std::wstring ProgramFile(std::wstring_view name) {
  return Sprintf(L"%s\\%s", MainMapView->ProgramFolder, name);
}

void PlayProgramSound(std::wstring_view name) {
  PlaySoundFile(ProgramFile(Sprintf(L"%s.wav", name)));
}

}  // namespace wexa
