#pragma once

namespace wexa {

void RunNavigationOptions();

}  // namespace wexa
