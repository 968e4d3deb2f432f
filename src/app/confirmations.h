#pragma once

#include "core/globals/options.h"

namespace wexa {

// Warns of the costs of a feature until the user has accepted them once. `accepted` is
// AddressSearchCostAccepted or InternetMapsCostAccepted. True when the feature may run.
bool ConfirmInternetUse(OptionFlag accepted);

// Asks whether to disarm the drift alarm; Yes also gives the receiver its SavedStaticNav back.
void ConfirmDriftAlarmOff();

}  // namespace wexa
