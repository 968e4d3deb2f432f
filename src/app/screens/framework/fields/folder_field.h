#pragma once

#include <string>
#include <string_view>

#include "app/screens/framework/dialog_screen.h"

namespace wexa {

// A folder that is typed, or picked in the folder tree through the button ">".
class FolderField final : public ScreenPart {
 public:
  FolderField(DialogScreen& screen, int field, int browse_button)
      : ScreenPart(screen), field_(field), browse_button_(browse_button) {}

  void Show(std::wstring_view folder) const;
  // Cut to the length of a stored path.
  std::wstring Read() const;
  void Enable(bool enabled) const;

 private:
  void OnCommand(int id) override;

  int field_;
  int browse_button_;
};

}  // namespace wexa
