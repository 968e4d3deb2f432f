#pragma once

namespace wexa {

// Edits the KeyActionTable. OK sets ConfigModified and ReturnToMap.
void RunKeyMappingDialog();

}  // namespace wexa
