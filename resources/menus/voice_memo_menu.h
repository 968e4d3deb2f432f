/*
 * Defines a menu bar for recording voice memos and managing them.
 */
#pragma once

#include "platform/ui/menu_template.h"

namespace wexa::voice_memo_menu {

enum : int {
  kMemoMenu = 40008,
  kRecorder = 40021,
  kImport = 40037,
  kExport = 40038,
  kDelete = 40039
};

inline constexpr MenuItem kMemoItems[] = {
    {kImport, L"Import"},
    {kExport, L"Export"},
    {kDelete, L"Delete"},
};

// kRecorder has no item list, so it is itself a command, while kMemoMenu opens kMemoItems.
inline constexpr MenuBarTemplate kBar{{kRecorder, L"Recorder"},
                                      {kMemoMenu, L"Voice memo", kMemoItems}};

}  // namespace wexa::voice_memo_menu
