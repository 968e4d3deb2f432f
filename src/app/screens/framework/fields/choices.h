#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>

#include "core/flags.h"
#include "platform/ui/dialog.h"

// Check boxes and lists, filled from tables and read back through them.
namespace wexa {

void EnableControls(const Dialog& dialog, std::initializer_list<int> ids, bool enabled);
void ShowControls(const Dialog& dialog, std::initializer_list<int> ids, bool visible);

// Replaces the items and selects one.
void FillCombo(const ComboBox& combo, std::span<const std::wstring_view> items, int selected);
void FillNumberCombo(const ComboBox& combo, std::span<const int> numbers, int selected);
// The selected index; `previous` when nothing is selected.
int SelectionOr(const ComboBox& combo, int previous);

enum class BoxSense { kCheckedWhenSet, kCheckedWhenClear };

// A check box or radio button that stands for one bit of a flag word.
struct FlagBox {
  int id;
  std::uint32_t flag;
  BoxSense sense = BoxSense::kCheckedWhenSet;
};

template <typename Flag, typename Word>
void ShowFlagBoxes(const Dialog& dialog, std::span<const FlagBox> boxes,
                   const Flags<Flag, Word>& flags) {
  for (const FlagBox& box : boxes) {
    const bool set = flags.Has(static_cast<Flag>(box.flag));
    dialog.Check(box.id).SetChecked(set == (box.sense == BoxSense::kCheckedWhenSet));
  }
}

// Leaves the other bits of the word alone.
template <typename Flag, typename Word>
void ReadFlagBoxes(const Dialog& dialog, std::span<const FlagBox> boxes, Flags<Flag, Word>& flags) {
  for (const FlagBox& box : boxes) {
    const bool checked = dialog.Check(box.id).IsChecked();
    flags.Set(static_cast<Flag>(box.flag), checked == (box.sense == BoxSense::kCheckedWhenSet));
  }
}

// An item of a list that stands for some bits of a flag word, or for none of the list's.
struct FlagChoice {
  std::wstring_view text;
  std::uint32_t bits = 0;
};

// Fills the list and selects the item of exactly the word's bits, else the last whose bits it has.
void ShowFlagChoices(const ComboBox& combo, std::span<const FlagChoice> choices,
                     std::uint32_t word);

// Sets the selected item's bits and clears those of the others.
template <typename Flag, typename Word>
void ReadFlagChoices(const ComboBox& combo, std::span<const FlagChoice> choices,
                     Flags<Flag, Word>& flags) {
  if (combo.Selection() == ComboBox::kNoItem) return;
  const std::uint32_t chosen = choices[combo.Selection()].bits;
  for (const FlagChoice& choice : choices) flags.Clear(static_cast<Flag>(choice.bits & ~chosen));
  flags.Set(static_cast<Flag>(chosen));
}

}  // namespace wexa
