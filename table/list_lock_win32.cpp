#include "list_lock.h"

namespace quill {

// The editor runs on Linux only: on Windows nobody else keeps a list, so
// quill-list writes without a lock.
ListLock::~ListLock() = default;

LockOutcome ListLock::tryTake(const std::string& listPath, const std::string&) {
  lockPath_ = listLockPath(listPath);
  return LockOutcome::NoLockHere;
}

void ListLock::release() {}

std::string lockedListFile(const std::string& listPath) { return listPath; }

}  // namespace quill
