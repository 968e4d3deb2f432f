#include "platform/system/clock.h"
#include "support/fresh_globals.h"

namespace wexa {
namespace {

const bool kListed = ListGlobals(Layer::kPlatform, [](GlobalTable& table) {
  // The host's clock, with no offset.
  table.Add([] { ReplaceClock(nullptr); });
});

}  // namespace
}  // namespace wexa
