#pragma once

#include <string>
#include <string_view>

#include "app/screens/framework/dialog_screen.h"

namespace wexa {

// A list of the program folder's sounds, and the button that plays the selected one.
class SoundField final : public ScreenPart {
 public:
  SoundField(DialogScreen& screen, int list, int play_button)
      : ScreenPart(screen), list_(list), play_button_(play_button) {}

  // A name that is not among them selects "None".
  void FillSoundCombo(std::wstring_view selected, bool offer_voice_memo = false) const;

  // The selected name; empty for "None".
  std::wstring Read() const;

 private:
  void OnCommand(int id) override;

  int list_;
  int play_button_;
};

}  // namespace wexa
