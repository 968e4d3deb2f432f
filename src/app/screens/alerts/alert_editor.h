#pragma once

#include "core/data/alert.h"

namespace wexa {

// Changes the alert, listed or not, in place. True after OK, which sets ReturnToMap and
// ConfigModified; its name is then unique.
bool EditAlert(Alert& alert);

// Asks for the kind of a new alert, and then edits it.
bool EditNewAlert(Alert& alert);

}  // namespace wexa
