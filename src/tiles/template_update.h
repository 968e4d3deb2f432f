#pragma once

#include <stop_token>

namespace wexa {

// Asks the update server of device.ini, if there is one, for corrected URL templates and takes
// them. A failure changes nothing and is not reported.
void FetchTemplateUpdate(const std::stop_token& abort);

}  // namespace wexa
