/*
 * Moves the bytes of a list or text between the commands and files or the standard streams, and
 * turns a failure into a line on standard error and an exit status. Reading and writing report
 * through the same helper, so their messages share one form. Content goes to standard output and
 * complaints to standard error, which keeps piped output free of messages.
 */
#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "commands.h"
#include "editor_lock.h"
#include "file_io.h"
#include "list_reader.h"

namespace quill::cli {

int fileError(const std::string& what, const std::string& reason) {
  const std::string name = what == kStandardStream ? "standard input" : what;
  std::fprintf(stderr, "quill-list: %s: %s\n", name.c_str(), reason.c_str());
  return kExitFile;
}

bool readInput(const std::string& in, std::string& bytes) {
  const FileResult read = in == kStandardStream ? readAllFrom(STDIN_FILENO, bytes) : readWholeFile(in, bytes);
  if (!read.ok) fileError(in, read.reason);
  return read.ok;
}

int writeOutput(const std::string& out, const std::string& bytes) {
  if (out != kStandardStream) {
    // The hold comes before the replacement, so a refused OUT is left untouched and the status
    // goes straight back to the caller.
    if (const int status = holdListForWriting(out)) return status;
    const FileResult written = replaceFileContents(out, bytes);
    return written.ok ? kExitOk : fileError(out, written.reason);
  }
  // A failed write shows at the latest when main closes standard output.
  if (std::fwrite(bytes.data(), 1, bytes.size(), stdout) == bytes.size() && std::fflush(stdout) == 0)
    return kExitOk;
  // Named in words, because fileError would show "-" as standard input.
  return fileError("standard output", errnoText(errno));
}

int reportLeftOutEntries(const std::string& in, const LoadResult& load) {
  if (load.dropped == 0) return kExitOk;
  const std::string name = in == kStandardStream ? "standard input" : in;
  std::fprintf(stderr, "quill-list: %s: %s\n", name.c_str(), droppedEntriesMessage(load.dropped).c_str());
  for (const std::string& line : leftOutEntriesLines(load))
    std::fprintf(stderr, "quill-list: %s: left out: %s\n", name.c_str(), line.c_str());
  return kExitFindings;
}

}  // namespace quill::cli
