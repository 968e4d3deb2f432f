#pragma once

#include <string>

namespace wexa {

// Files that go with a record, such as the voice memo of a point. When the record is deleted its
// file waits here until the save that leaves the record out has reached the disk: a crash in
// between brings the record back whole, with its file. Any thread.

void RemoveAfterSave(std::wstring path);

// After a successful save of the records.
void RemoveFilesAwaitingSave();

// Keeps every file, as at the start of the run.
void ForgetFilesAwaitingSave();

}  // namespace wexa
