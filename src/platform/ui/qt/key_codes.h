#pragma once

#include <Qt>
#include <utility>

#include "platform/ui/key.h"

namespace wexa {

// The digits, which have the same codes on both sides, are left out.
inline constexpr std::pair<Qt::Key, Key> kKeyCodes[] = {
    {Qt::Key_Return, Key::kEnter}, {Qt::Key_Enter, Key::kEnter},
    {Qt::Key_Select, Key::kEnter}, {Qt::Key_Escape, Key::kEscape},
    {Qt::Key_Back, Key::kEscape},  {Qt::Key_Tab, Key::kTab},
    {Qt::Key_Backtab, Key::kTab},  {Qt::Key_Backspace, Key::kBackspace},
    {Qt::Key_Space, Key::kSpace},  {Qt::Key_Left, Key::kLeft},
    {Qt::Key_Up, Key::kUp},        {Qt::Key_Right, Key::kRight},
    {Qt::Key_Down, Key::kDown},    {Qt::Key_F1, Key::kSoftLeft},
    {Qt::Key_F2, Key::kSoftRight}, {Qt::Key_F8, Key::kF8},
};

constexpr Key ToKey(int qt_key) {
  if (qt_key >= Qt::Key_0 && qt_key <= Qt::Key_9) return static_cast<Key>(qt_key);
  for (const auto& [host, device] : kKeyCodes) {
    if (host == qt_key) return device;
  }
  return Key::kOther;
}

}  // namespace wexa
