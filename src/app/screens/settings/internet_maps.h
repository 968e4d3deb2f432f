#pragma once

namespace wexa {

void RunInternetMapsDialog();

}  // namespace wexa
