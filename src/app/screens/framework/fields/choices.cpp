/*
 * Fills combo boxes, reads them with a fallback, and enables or shows several controls at once.
 */
#include "app/screens/framework/fields/choices.h"

namespace wexa {

void EnableControls(const Dialog& dialog, std::initializer_list<int> ids, bool enabled) {
  for (const int id : ids) dialog.Item(id).Enable(enabled);
}

void ShowControls(const Dialog& dialog, std::initializer_list<int> ids, bool visible) {
  for (const int id : ids) dialog.Item(id).Show(visible);
}

void FillCombo(const ComboBox& combo, std::span<const std::wstring_view> items, int selected) {
  combo.Clear();
  for (const std::wstring_view item : items) combo.Add(item);
  combo.Select(selected);
}

void FillNumberCombo(const ComboBox& combo, std::span<const int> numbers, int selected) {
  combo.Clear();
  for (const int number : numbers) combo.Add(std::to_wstring(number));
  combo.Select(selected);
}

// Lets a caller keep its stored value when nothing is selected.
int SelectionOr(const ComboBox& combo, int previous) {
  return combo.Selection() == ComboBox::kNoItem ? previous : combo.Selection();
}

void ShowFlagChoices(const ComboBox& combo, std::span<const FlagChoice> choices,
                     std::uint32_t word) {
  // Bits that no choice mentions are left out of the comparison below, so other flags in `word` do
  // not prevent an exact match.
  std::uint32_t owned = 0;
  for (const FlagChoice& choice : choices) owned |= choice.bits;

  combo.Clear();
  bool exact = false;
  for (const FlagChoice& choice : choices) {
    const int index = combo.Add(choice.text);
    // A choice fits if its bits are all set; later fits replace earlier ones until one is exact.
    // With choices 0, 1 and 3 and a word of 3, each is selected in turn and 3 stays.
    if (exact || (word & choice.bits) != choice.bits) continue;
    combo.Select(index);
    exact = (word & owned) == choice.bits;
  }
}

}  // namespace wexa
