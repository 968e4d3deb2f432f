/*
 * Checks that flags with the top bit on are stored as a negative 32-bit number, 0x80000001 here,
 * and that Restore drops earlier flags.
 */
#include "core/flags.h"

#include <gtest/gtest.h>

namespace wexa {
namespace {

enum Lamp : std::uint32_t { kRed = 0x1, kGreen = 0x2, kMasthead = 0x80000000 };

TEST(Flags, TopBitIsStoredAsANegativeNumber) {
  const AtomicFlags<Lamp> lamps{kRed, kMasthead};
  EXPECT_EQ(lamps.Stored(), -2147483647);

  Flags<Lamp> restored{kGreen};
  restored.Restore(lamps.Stored());
  EXPECT_TRUE(restored.Has(kMasthead));
  EXPECT_FALSE(restored.Has(kGreen));
}

}  // namespace
}  // namespace wexa
