#pragma once

#include <cstddef>

namespace wexa {

// Has the loaded maps trimmed to their memory budget and waits for that, so that a large file
// finds room. A loader calls it before each record with the number of records read so far; it acts
// before the first one and after every thousand.
void PauseForMapTrim(std::size_t records_read);

}  // namespace wexa
