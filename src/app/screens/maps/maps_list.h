#pragma once

namespace wexa {

void RunMapsListDialog();

}  // namespace wexa
