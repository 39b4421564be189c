#include "editor_lock.h"

#include <sys/stat.h>

#include <memory>
#include <vector>

#include "commands.h"
#include "list_lock.h"

namespace quill::cli {

namespace {

// Two add-transponders on one list take turns; each takes moments.
constexpr std::chrono::seconds kListWriterWait{30};

// Held until quill-list ends, so that a read-modify-write stays one step.
std::vector<std::unique_ptr<ListLock>>& heldLocks() {
  static std::vector<std::unique_ptr<ListLock>> locks;
  return locks;
}

}  // namespace

int holdListForWriting(const std::string& path) {
  // A device or a FIFO is never replaced; no lock file goes beside it.
  struct stat st {};
  if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return kExitOk;
  const std::string lockPath = listLockPath(path);
  for (const std::unique_ptr<ListLock>& held : heldLocks())
    if (held->lockPath() == lockPath) return kExitOk;
  auto lock = std::make_unique<ListLock>();
  switch (lock->take(path, kListProgram, waitForListWriter(kListWriterWait))) {
    case LockOutcome::Taken:
      heldLocks().push_back(std::move(lock));
      return kExitOk;
    case LockOutcome::HeldElsewhere:
      fileError(path, listHeldText(lock->folder(), lock->holder()).english());
      return kExitHeld;
    case LockOutcome::NoLockHere:
    case LockOutcome::Unusable:
      break;
  }
  return kExitOk;
}

}  // namespace quill::cli
