#pragma once

namespace wexa {

void RunGpsSettings();

}  // namespace wexa
