/*
 * Fills a list with "None" and the sound names, reads the selection back as a name, and plays it
 * at the press of the button.
 */
#include "app/screens/framework/fields/sound_field.h"

#include "app/settings/folders.h"
#include "core/data/alert.h"
#include "core/files/paths.h"
#include "mapview/map_view.h"
#include "platform/system/file_system.h"

namespace wexa {

void SoundField::FillSoundCombo(std::wstring_view selected, bool offer_voice_memo) const {
  const ComboBox list = Owner().Combo(list_);
  list.Clear();
  // "None" goes in first because Read takes index 0 for no sound. It is selected at once and stays
  // so unless a name added later matches.
  list.Select(list.Add(L"None"));
  const auto add = [&](std::wstring_view name) {
    const int index = list.Add(name);
    if (name == selected) list.Select(index);
  };
  if (offer_voice_memo) add(kVoiceMemoSound);
  for (const std::wstring& file : ListFiles(MainMapView->ProgramFolder, L".wav")) {
    add(ExtractFileTitle(file));
  }
}

std::wstring SoundField::Read() const {
  const ComboBox list = Owner().Combo(list_);
  return list.Selection() > 0 ? list.Text() : std::wstring();
}

void SoundField::OnCommand(int id) {
  if (id != play_button_) return;
  const std::wstring name = Read();
  if (!name.empty()) PlayProgramSound(name);
}

}  // namespace wexa
