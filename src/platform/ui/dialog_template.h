#pragma once

#include <cstdint>
#include <span>
#include <string_view>

namespace wexa {

enum class ControlKind {
  kLabel,
  kGroupBox,
  kButton,
  kCheckBox,
  kRadioButton,
  kEdit,
  kDropList,  // choose among the items
  kComboBox,  // choose, or type
  kTree,
  kScrollBar,  // horizontal
};

enum ControlStyle : std::uint32_t {
  kHidden = 1 << 0,
  kDisabled = 1 << 1,
  kDefaultButton = 1 << 2,  // pressed by Enter in a field; without one, the button kOkCommand is
  kStartsGroup = 1 << 3,    // radio buttons exclude each other up to the next one with this style
  kCentred = 1 << 4,        // labels and edits
  kRightAligned = 1 << 5,
  kReadOnly = 1 << 6,  // edits
  kDigitsOnly = 1 << 7,
  kMultiLine = 1 << 8,
  kSorted = 1 << 9,  // drop lists and combo boxes
};

// Lengths are in the template's own units. The height of a drop list or combo box includes its
// list: closed, it is one line high.
struct ControlTemplate {
  ControlKind kind;
  int id;
  std::wstring_view text;  // '&' is an ordinary character
  int x;
  int y;
  int width;
  int height;
  std::uint32_t style = 0;  // of ControlStyle
};

struct DialogTemplate {
  int id;
  std::wstring_view title;
  int width;
  int height;
  std::span<const ControlTemplate> controls;  // in the order that the focus visits them
  // The button that Escape presses. With 0 it is the one captioned "Cancel", else "Back", else
  // kOkCommand.
  int escape_id = 0;
};

}  // namespace wexa
