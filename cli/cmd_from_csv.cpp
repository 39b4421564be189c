/*
 * Turns CSV text into a list: read, import, report, then decide whether to write. The remarks on
 * columns and rows go to standard error before that decision, so a refused import still tells
 * which rows were at fault. Without --force a list is written only when it has entries and the
 * import counts as clean.
 */
#include <cstdio>

#include "commands.h"
#include "csv_list.h"
#include "list_writer.h"

namespace quill::cli {

namespace {

void say(const std::string& file, const std::string& text) {
  std::fprintf(stderr, "quill-list: %s: %s\n", file.c_str(), text.c_str());
}

}  // namespace

int cmdFromCsv(const Args& args) {
  const bool force = args.has("--force");
  const std::string in = args[0] == kStandardStream ? "standard input" : args[0];
  std::string bytes;
  if (!readInput(args[0], bytes)) return kExitFile;

  const CsvImport import = importCsv(bytes);
  if (!import.readable()) {
    say(in, import.refused.english());
    return kExitFindings;
  }
  if (!import.encodingNote.empty()) say(in, import.encodingNote.english());
  for (const Message& column : import.missingColumns) say(in, column.english());
  for (const CsvProblem& p : import.rejected) say(in, "left out: " + describeProblem(p));
  if (import.moreRejectedRows > 0) say(in, "left out: " + moreRowsText(import.moreRejectedRows));
  for (const CsvProblem& p : import.changed) say(in, "changed: " + describeProblem(p));
  if (import.moreChangedRows > 0) say(in, "changed: " + moreRowsText(import.moreChangedRows));
  // Rows were there but none survived, so --force makes no difference here: it writes an empty
  // list only when no row was rejected.
  if (import.entries == 0 && import.rejectedRows > 0) {
    say(in, "no entries left; nothing written");
    return kExitFindings;
  }
  if (import.entries == 0) {
    say(in, force ? "no entries; the list written is empty"
                  : "no entries; nothing written (--force writes an empty list)");
    // With --force control runs on to the write at the end, since the next test lets a forced run
    // through as well.
    if (!force) return kExitFindings;
  }
  if (!import.clean() && !force) {
    std::fprintf(stderr,
                 "quill-list: %s: %d row(s) left out; nothing written (--force writes the rest)\n",
                 in.c_str(), import.rejectedRows);
    return kExitFindings;
  }
  return writeOutput(args[1], serializeList(import.table));
}

}  // namespace quill::cli
