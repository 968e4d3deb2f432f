#pragma once

#include <string>

namespace wexa {

// What the point editor's menu does with the memo file at `memo`. Each acts on the file at once.

// Plays the memo in the recorder or, when there is none, starts recording it.
void OpenRecorder(const std::wstring& memo);

void ImportVoiceMemo(const std::wstring& memo);
void ExportVoiceMemo(const std::wstring& memo);
void DeleteVoiceMemo(const std::wstring& memo);

}  // namespace wexa
