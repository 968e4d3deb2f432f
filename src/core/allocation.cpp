#include "core/allocation.h"

#include "core/text/format.h"
#include "platform/ui/message_box.h"

namespace wexa {

void ReportMemoryError(int code) {
  // Posted, because the caller may hold a lock.
  PostMessageBox({Sprintf(L".Memory Error #%04d#", code), L".Error", BoxIcon::kWarning});
}

}  // namespace wexa
