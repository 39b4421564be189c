// One editor per working file: a lock file beside it while this editor runs.
#pragma once

#include <string>

#include "list_lock.h"

namespace quill::app {

class WorkingFileLock {
 public:
  // `folder` holds the working file.
  explicit WorkingFileLock(const std::string& folder);

  // Empty once this editor holds the working file, also when its folder takes no
  // file at all (nothing is written there then either); otherwise why the
  // editor may not go on: another editor has it, or the lock cannot be made
  // where the working file could be written. A lock left by an editor that
  // has ended is taken over; a quill-list write is waited for.
  Message take();

 private:
  std::string folder_;
  ListLock lock_;
};

}  // namespace quill::app
