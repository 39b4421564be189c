#include <cstdio>

#include "commands.h"
#include "file_io.h"
#include "list_check.h"

namespace quill::cli {

int cmdCheck(const Args& args) {
  if (args.size() != 1) return kExitUsage;
  std::string bytes;
  FileResult read = readWholeFile(args[0], bytes);
  if (!read.ok) return fileError(args[0], read.reason);
  const ListCheck check = checkListBytes(bytes);
  for (const ListFinding& f : check.findings)
    std::printf("%s: %s\n", args[0].c_str(), describeFinding(f).c_str());
  return check.clean() ? kExitOk : kExitFindings;
}

}  // namespace quill::cli
