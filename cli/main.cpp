// quill-list: checks and converts channel lists through the editor's own code.
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "commands.h"
#include "file_io.h"
#include "serial_trace.h"

namespace {

struct Command {
  const char* name;
  const char* arguments;
  int (*run)(const quill::cli::Args&);
};

// New subcommands: declare in commands.h, add one line here.
const Command kCommands[] = {
    {"show", "FILE", quill::cli::cmdShow},
    {"normalize", "IN OUT", quill::cli::cmdNormalize},
    {"export", "IN OUT", quill::cli::cmdExport},
    {"upload", "PORT FILE", quill::cli::cmdUpload},
    {"flash", "[--yes] PORT IMAGE", quill::cli::cmdFlash},
    {"ports", "", quill::cli::cmdPorts},
};

// Output that never reached its file (a full disk, a closed pipe) is a
// failure like any unwritten file; stdio only tells at the flush and close.
int closeStandardOutput(int status) {
  errno = 0;
  const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
  int error = errno;
  const bool closed = std::fclose(stdout) == 0;
  // A command that failed has said why already; its status stands.
  if ((flushed && closed) || status != quill::cli::kExitOk) return status;
  if (flushed) error = errno;
  return quill::cli::fileError("standard output", error ? quill::errnoText(error) : "write failed");
}

void printUsage(std::FILE* out) {
  std::fputs("usage:\n", out);
  for (const Command& c : kCommands)
    std::fprintf(out, "  quill-list %s%s%s\n", c.name, *c.arguments ? " " : "", c.arguments);
  std::fputs("  quill-list --trace FILE COMMAND ...   (serial trace of the command in FILE)\n", out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && (!std::strcmp(argv[1], "--help") || !std::strcmp(argv[1], "-h"))) {
    printUsage(stdout);
    return closeStandardOutput(quill::cli::kExitOk);
  }
  if (argc == 2 && !std::strcmp(argv[1], "--version")) {
    std::printf("quill-list %s\n", QUILL_VERSION);  // QUILL_VERSION: the project's, from CMake
    return quill::cli::kExitOk;
  }
  // --trace FILE before the command: its serial line goes into FILE.
  if (argc >= 3 && !std::strcmp(argv[1], "--trace")) {
    std::string why;
    if (!quill::startProcessSerialTrace(argv[2], &why)) return quill::cli::fileError(argv[2], why);
    argv += 2;
    argc -= 2;
  }
  if (argc >= 2) {
    for (const Command& c : kCommands) {
      if (std::strcmp(argv[1], c.name) != 0) continue;
      quill::cli::Args args(argv + 2, argv + argc);
      int status = c.run(args);
      if (status == quill::cli::kExitUsage) printUsage(stderr);
      return closeStandardOutput(status);
    }
  }
  printUsage(stderr);
  return quill::cli::kExitUsage;
}
