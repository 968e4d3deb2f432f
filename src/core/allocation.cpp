#include "core/allocation.h"

#include <atomic>
#include <cstdio>

#include "core/text/format.h"
#include "platform/ui/message_box.h"

namespace wexa {
namespace {

// Memory that runs out seldom does so only once: the first box stands for the rest until it is
// answered.
std::atomic<bool> box_showing = false;

}  // namespace

void ReportMemoryError(int code) {
  if (box_showing.exchange(true)) return;
  try {
    // Posted, because the caller may hold a lock.
    PostMessageBox({Sprintf(L".Memory Error #%04d#", code), L".Error", BoxIcon::kWarning},
                   [](Answer) { box_showing = false; });
  } catch (const std::bad_alloc&) {
    box_showing = false;
    std::fprintf(stderr, ".Memory Error #%04d#\n", code);
  }
}

}  // namespace wexa
