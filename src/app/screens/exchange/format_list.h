#pragma once

#include <span>
#include <vector>

#include "app/exchange/formats.h"
#include "platform/ui/controls.h"

namespace wexa {

// A dialog's list of those formats of a table that carry points, or tracks.
class FormatList {
 public:
  // A stored choice that the list does not have selects its first entry.
  void Fill(const ComboBox& combo, std::span<const FileFormatInfo> table, FormatContent content,
            int choice);

  // The selected entry: its place in the list, and its row of the table.
  int Choice() const;
  int Row() const { return rows_[Choice()]; }

 private:
  ComboBox combo_;
  std::vector<int> rows_;
  int first_choice_ = 0;
};

}  // namespace wexa
