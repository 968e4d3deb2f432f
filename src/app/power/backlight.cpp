/*
 * Turns the BacklightBySystem option into a hold on the backlight.
 */
#include "app/power/backlight.h"

#include "core/globals/options.h"
#include "platform/system/power.h"

namespace wexa {

void ApplyBacklightSetting() { HoldBacklight(!OptionFlags.Has(BacklightBySystem)); }

}  // namespace wexa
