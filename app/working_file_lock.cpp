#include "working_file_lock.h"

#include "list_files.h"
#include "file_dialogs.h"

namespace quill::app {

WorkingFileLock::WorkingFileLock(const std::string& folder)
    : folder_(folder), lock_(fromLocalPath(folder + "/" + kWorkingFileLockName)) {
  // An editor may run for days: only a holder that has ended makes a lock stale.
  lock_.setStaleLockTime(0);
}

std::string WorkingFileLock::take() {
  if (lock_.tryLock(0)) return {};
  if (lock_.error() != QLockFile::LockFailedError) return {};
  // A live holder keeps its lock file locked; one that cannot be locked
  // (an ended editor's, or one cut short) is removed and taken.
  if (lock_.removeStaleLockFile() && lock_.tryLock(0)) return {};
  qint64 pid = 0;
  QString host, program;
  lock_.getLockInfo(&pid, &host, &program);
  return listOpenElsewhereText(folder_, pid);
}

}  // namespace quill::app
