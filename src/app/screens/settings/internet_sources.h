#pragma once

namespace wexa {

// The template update would overwrite what the user typed, so they exclude each other.
enum class UrlEditing { kLocked, kAllowed };

// Chooses the tile sources on offer and edits their URL templates. The tile thread may be running.
void RunInternetSourcesDialog(UrlEditing editing);

}  // namespace wexa
