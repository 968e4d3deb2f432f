#pragma once

namespace wexa {

void RunAlertsListDialog();

}  // namespace wexa
