#pragma once

namespace wexa {

void RunRouteMenu();

}  // namespace wexa
