#include "working_file_lock.h"

#include "list_files.h"

namespace quill::app {

namespace {

// Far longer than any quill-list write of a list.
constexpr std::chrono::seconds kListWriterWait{10};

}  // namespace

WorkingFileLock::WorkingFileLock(const std::string& folder) : folder_(folder) {}

Message WorkingFileLock::take() {
  // Through a link, the file the editor really writes is the one locked.
  switch (lock_.take(workingFilePath(folder_), kEditorProgram, waitForListWriter(kListWriterWait))) {
    case LockOutcome::Taken:
    case LockOutcome::NoLockHere:
      return {};
    case LockOutcome::HeldElsewhere:
      return listHeldText(lock_.folder(), lock_.holder());
    case LockOutcome::Unusable:
      break;
  }
  return listLockUnusableText(lock_.folder(), lock_.lockPath(), lock_.reason());
}

}  // namespace quill::app
