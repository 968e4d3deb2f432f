#pragma once

#include <atomic>
#include <cstdint>

// The tile code publishes these, from any thread; the statistics show them.
namespace wexa {

// Downloaded in this run.
inline std::atomic<int> NetDownloadCount = 0;
inline std::atomic<std::int64_t> NetBytesReceived = 0;

// In the cache.
inline std::atomic<int> NetTileCount = 0;
inline std::atomic<std::int64_t> NetCachedBytes = 0;

}  // namespace wexa
