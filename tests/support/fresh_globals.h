#pragma once

#include <atomic>
#include <functional>
#include <utility>
#include <vector>

namespace wexa {

// Before every test, the program's globals are put back to what they held when the test binary
// started, so that a test leans on nothing an earlier test in the same process left behind. Each
// layer lists its globals in support/globals/LAYER.cpp, and a binary has the lists of the layers it
// links: a new global gets its line in the list of its layer, and no test puts one back by hand.
class GlobalTable {
 public:
  // Takes the global's value now, and gives it back before each test.
  template <typename T>
  void Keep(T& global) {
    if constexpr (requires { global.load(); }) {
      Add([&global, start = global.load()] { global.store(start); });
    } else {
      Add([&global, start = T(global)] { global = start; });
    }
  }

  // For state that is reached through calls: `take` now, and `give` what it took before each test.
  template <typename Take, typename Give>
  void Keep(Take take, Give give) {
    Add([give = std::move(give), start = take()] { give(start); });
  }

  // For state that starts empty: `reset` empties it before each test.
  void Add(std::function<void()> reset) { resets_.push_back(std::move(reset)); }

  void ResetAll() const {
    for (const auto& reset : resets_) reset();
  }

 private:
  std::vector<std::function<void()>> resets_;
};

// The layers, lowest first; their lists are read in this order.
enum class Layer { kPlatform, kCore, kGps, kMaps, kMapview, kTiles, kApp };

// Called at static initialisation by each layer's list:
//   const bool kListed = ListGlobals(Layer::kCore, [](GlobalTable& table) { ... });
bool ListGlobals(Layer layer, void (*list)(GlobalTable&));

// Reads the lists; then every test starts with the globals as they are now. Called by main.
void KeepGlobalsFresh();

}  // namespace wexa
