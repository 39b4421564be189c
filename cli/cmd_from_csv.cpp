#include <cstdio>

#include "commands.h"
#include "csv_list.h"
#include "list_writer.h"

namespace quill::cli {

namespace {

void report(const std::string& file, const char* kind, const CsvProblem& problem) {
  std::fprintf(stderr, "quill-list: %s: %s %s\n", file.c_str(), kind,
               describeProblem(problem).c_str());
}

}  // namespace

int cmdFromCsv(const Args& args) {
  const bool force = args.has("--force");
  const std::string in = args[0] == kStandardStream ? "standard input" : args[0];
  std::string bytes;
  if (!readInput(args[0], bytes)) return kExitFile;

  const CsvImport import = importCsv(bytes);
  if (!import.readable()) {
    std::fprintf(stderr, "quill-list: %s: %s\n", in.c_str(), import.refused.c_str());
    return kExitFindings;
  }
  for (const CsvProblem& p : import.rejected) report(in, "left out:", p);
  for (const CsvProblem& p : import.changed) report(in, "changed:", p);
  if (!import.clean() && !force) {
    std::fprintf(stderr,
                 "quill-list: %s: %zu row(s) left out; nothing written (--force writes the rest)\n",
                 in.c_str(), import.rejected.size());
    return kExitFindings;
  }
  return writeOutput(args[1], serializeList(import.table));
}

}  // namespace quill::cli
