/*
 * Writes the file's name and the reason to standard error and returns kExitFile for callers to
 * pass on.
 */
#include <cstdio>

#include "commands.h"

namespace quill::cli {

int fileError(const std::string& what, const std::string& reason) {
  std::fprintf(stderr, "quill-list: %s: %s\n", what.c_str(), reason.c_str());
  return kExitFile;
}

}  // namespace quill::cli
