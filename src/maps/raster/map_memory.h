#pragma once

#include <atomic>
#include <cstdint>

namespace wexa {

// The sum of the estimates of all map images that are in memory.
inline std::atomic<std::int64_t> MapImageBytes = 0;

// What MapImageBytes was when a load ran out of memory, until the collection has made a budget of
// it.
inline constexpr std::int64_t kNoOutOfMemoryMark = -1;
inline std::atomic<std::int64_t> MapOutOfMemoryMark = kNoOutOfMemoryMark;

// The form of a map's image in memory. All zero while it is unknown.
struct MapImageSize {
  int Width = 0;
  int Height = 0;
  int BytesPerPixel = 0;  // 1 with a colour table, else 2

  bool IsKnown() const;
  // What the loaded image adds to MapImageBytes.
  std::int64_t Estimate() const;

  bool operator==(const MapImageSize&) const = default;
};

}  // namespace wexa
