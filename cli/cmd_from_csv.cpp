#include <cstdio>

#include "commands.h"
#include "csv_list.h"
#include "file_io.h"
#include "list_writer.h"

namespace quill::cli {

namespace {

void report(const std::string& file, const char* kind, const CsvProblem& problem) {
  std::fprintf(stderr, "quill-list: %s: %s %s\n", file.c_str(), kind,
               describeProblem(problem).c_str());
}

}  // namespace

int cmdFromCsv(const Args& args) {
  Args files;
  bool force = false;
  for (const std::string& a : args) {
    if (a == "--force") {
      force = true;
    } else {
      files.push_back(a);
    }
  }
  if (files.size() != 2) return kExitUsage;
  const std::string& in = files[0];
  std::string bytes;
  FileResult read = readWholeFile(in, bytes);
  if (!read.ok) return fileError(in, read.reason);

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
  FileResult written = replaceFileContents(files[1], serializeList(import.table));
  if (!written.ok) return fileError(files[1], written.reason);
  return kExitOk;
}

}  // namespace quill::cli
