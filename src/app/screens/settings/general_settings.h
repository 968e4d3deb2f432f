#pragma once

namespace wexa {

void RunGeneralSettings();

}  // namespace wexa
