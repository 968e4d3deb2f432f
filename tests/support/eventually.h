#pragma once

#include <functional>

namespace wexa {

// Long enough for a loaded machine under a sanitizer.
inline constexpr int kPatienceMs = 30'000;

// Polls until `condition` holds; false when it has not within the host's `timeout_ms`.
bool Eventually(const std::function<bool()>& condition, int timeout_ms = kPatienceMs);

}  // namespace wexa
