/*
 * Collects each layer's list during static initialisation, then builds one table from them and
 * resets it as every test starts.
 */
#include "support/fresh_globals.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace wexa {
namespace {

using GlobalList = std::pair<Layer, void (*)(GlobalTable&)>;

// A static inside the function exists at the first call, whichever source file is initialised
// first.
std::vector<GlobalList>& Lists() {
  static std::vector<GlobalList> lists;
  return lists;
}

class FreshGlobals : public testing::EmptyTestEventListener {
 public:
  explicit FreshGlobals(GlobalTable table) : table_(std::move(table)) {}

  void OnTestStart(const testing::TestInfo&) override { table_.ResetAll(); }

 private:
  const GlobalTable table_;
};

}  // namespace

bool ListGlobals(Layer layer, void (*list)(GlobalTable&)) {
  Lists().emplace_back(layer, list);
  return true;
}

void KeepGlobalsFresh() {
  std::ranges::stable_sort(Lists(), {}, &GlobalList::first);
  GlobalTable table;
  for (const auto& [layer, list] : Lists()) list(table);
  // The listener list takes ownership, so nothing here deletes it.
  testing::UnitTest::GetInstance()->listeners().Append(new FreshGlobals(std::move(table)));
}

}  // namespace wexa
