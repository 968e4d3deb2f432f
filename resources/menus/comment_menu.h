/*
 * Defines a File and Edit menu bar for working on a text, with the command numbers of its entries.
 */
#pragma once

#include "platform/ui/menu_template.h"

namespace wexa::comment_menu {

// 40008 is also kMemoMenu in voice_memo_menu, so the number means something only together with the
// bar it came from.
enum : int {
  kFileMenu = 40008,
  kLoad = 40011,
  kSave = 40012,
  kCopy = 40016,
  kPaste = 40017,
  kCut = 40018,
  kEditMenu = 40019,
  kSelectAll = 40020,
  kOkItem = 40094,
  kCancelItem = 40095,
};

inline constexpr MenuItem kFileItems[] = {
    {kLoad, L"Load"}, {kSave, L"Save"}, kMenuSeparator, {kOkItem, L"OK"}, {kCancelItem, L"Cancel"},
};

inline constexpr MenuItem kEditItems[] = {
    {kCopy, L"Copy"},   {kCut, L"Cut"}, kMenuSeparator,
    {kPaste, L"Paste"}, kMenuSeparator, {kSelectAll, L"Select all"},
};

inline constexpr MenuBarTemplate kBar{{kFileMenu, L"File", kFileItems},
                                      {kEditMenu, L"Edit", kEditItems}};

}  // namespace wexa::comment_menu
