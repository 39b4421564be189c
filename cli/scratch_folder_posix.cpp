/*
 * Makes a uniquely named folder under TMPDIR, or /tmp when that is unset or empty, and deletes the
 * files handed out and then the folder on destruction.
 */
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "file_io.h"
#include "scratch_folder.h"

namespace quill::cli {

ScratchFolder::ScratchFolder() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/quill-list.XXXXXX";
  if (mkdtemp(pattern.data())) path_ = pattern;
  else error_ = errnoText(errno);
}

ScratchFolder::~ScratchFolder() {
  if (path_.empty()) return;
  // rmdir removes only an empty folder, so the files go first.
  for (const std::string& f : files_) unlink(f.c_str());
  rmdir(path_.c_str());
}

std::string ScratchFolder::file(const std::string& name) {
  files_.push_back(path_ + "/" + name);
  return files_.back();
}

}  // namespace quill::cli
