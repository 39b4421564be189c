// One editor per working file: a lock file beside it while this editor runs.
#pragma once

#include <QLockFile>
#include <string>

namespace quill::app {

class WorkingFileLock {
 public:
  // `folder` holds the working file.
  explicit WorkingFileLock(const std::string& folder);

  // "" once this editor holds the working file, also when the folder takes no
  // lock file at all (nothing is written there then either); otherwise why
  // the editor may not go on. A lock left by an editor that has ended is
  // taken over.
  std::string take();

 private:
  std::string folder_;
  QLockFile lock_;
};

}  // namespace quill::app
