/*
 * Queues paths in one mutex-guarded list until a save succeeds, then deletes or forgets them.
 */
#include "core/files/deferred_removals.h"

#include <mutex>
#include <utility>
#include <vector>

#include "platform/system/file_system.h"

namespace wexa {
namespace {

std::mutex awaiting_mutex;
std::vector<std::wstring> awaiting;

}  // namespace

void RemoveAfterSave(std::wstring path) {
  const std::lock_guard lock(awaiting_mutex);
  awaiting.push_back(std::move(path));
}

void RemoveFilesAwaitingSave() {
  std::vector<std::wstring> doomed;
  {
    const std::lock_guard lock(awaiting_mutex);
    // Swapping lets the deletions run without the lock; a path queued meanwhile waits for the next
    // call.
    doomed.swap(awaiting);
  }
  for (const std::wstring& path : doomed) RemoveFile(path);
}

void ForgetFilesAwaitingSave() {
  const std::lock_guard lock(awaiting_mutex);
  awaiting.clear();
}

}  // namespace wexa
