/*
 * Reads a list from a file or standard input, prints its findings on standard output and takes the
 * exit status from the check's own verdict.
 */
#include <cstdio>

#include "commands.h"
#include "list_check.h"

namespace quill::cli {

int cmdCheck(const Args& args) {
  std::string bytes;
  if (!readInput(args[0], bytes)) return kExitFile;
  const std::string name = args[0] == kStandardStream ? "standard input" : args[0];
  const ListCheck check = checkListBytes(bytes);
  for (const ListFinding& f : check.findings)
    std::printf("%s: %s\n", name.c_str(), describeFinding(f).c_str());
  return check.clean() ? kExitOk : kExitFindings;
}

}  // namespace quill::cli
