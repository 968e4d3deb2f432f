#pragma once

namespace wexa {

void RunToolsMenu();

}  // namespace wexa
