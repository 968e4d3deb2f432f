#include <gmock/gmock.h>

#include "support/fresh_globals.h"

int main(int argc, char** argv) {
  testing::InitGoogleMock(&argc, argv);
  wexa::KeepGlobalsFresh();
  return RUN_ALL_TESTS();
}
