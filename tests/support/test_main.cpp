/*
 * Runs the tests inside a scratch runtime folder that outlives them all.
 */
#include <gmock/gmock.h>

#include "support/fresh_globals.h"
#include "support/temp_device.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  const wexa::ScratchRuntimeFolder runtime;
  wexa::KeepGlobalsFresh();
  return RUN_ALL_TESTS();
}
