/*
 * Fills a combo box with the formats that carry the wanted content, and keeps the table row behind
 * each entry.
 */
#include "app/screens/exchange/format_list.h"

#include "app/screens/framework/fields/choices.h"

namespace wexa {

void FormatList::Fill(const ComboBox& combo, std::span<const FileFormatInfo> table,
                      FormatContent content, int choice) {
  combo_ = combo;
  for (int row = 0; row < std::ssize(table); ++row) {
    if (!table[row].Carries(content)) continue;
    combo.Add(table[row].Name);
    rows_.push_back(row);
  }
  // With three entries a stored 2 is kept, while 3 or -1 becomes 0.
  first_choice_ = choice >= 0 && choice < std::ssize(rows_) ? choice : 0;
  combo.Select(first_choice_);
}

int FormatList::Choice() const { return SelectionOr(combo_, first_choice_); }

}  // namespace wexa
