#include "platform/system/clock.h"
#include "platform/system/sound.h"
#include "support/fresh_globals.h"

namespace wexa {
namespace {

const bool kListed = ListGlobals(Layer::kPlatform, [](GlobalTable& table) {
  // The host's clock, with no offset.
  table.Add([] { ReplaceClock(nullptr); });
  // The sound card that the test's environment names.
  table.Add(ReleaseSoundSystem);
});

}  // namespace
}  // namespace wexa
