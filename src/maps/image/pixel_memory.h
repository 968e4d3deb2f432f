#pragma once

#include <cstddef>
#include <memory>
#include <new>

#include "platform/system/device_status.h"
#include "platform/system/process.h"

namespace wexa {

// Uninitialised room for an image whose size a file dictates; null when it cannot be had. The host
// would grant more than it has and end the program when the pages are touched, so that is refused.
template <typename Element>
std::unique_ptr<Element[]> AllocatePixels(std::size_t count) {
  if (count * sizeof(Element) > ReadMemoryState().available) return nullptr;
  std::unique_ptr<Element[]> pixels(new (std::nothrow) Element[count]);
  ExpectToFill(pixels.get(), count * sizeof(Element));
  return pixels;
}

}  // namespace wexa
