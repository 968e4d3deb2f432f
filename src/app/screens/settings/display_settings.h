#pragma once

namespace wexa {

void RunDisplaySettings();

}  // namespace wexa
