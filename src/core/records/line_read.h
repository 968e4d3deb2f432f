#pragma once

namespace wexa {

// What a record reader made of a line of one of the program's files. A file is read in full when
// each of its lines was taken by one of the readers of that file.
enum class LineRead {
  kNotMine,  // not one of its records
  kTaken,    // one of its records, each field as a writer writes it; older lines are shorter
  kDamaged,  // one of its records, with a field that no writer writes; it adds no item
};

}  // namespace wexa
