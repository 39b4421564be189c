// quill-list: checks, converts and sends channel lists through the editor's own code.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <sstream>

#include "commands.h"
#include "duration_text.h"
#include "file_io.h"
#include "help.h"
#include "man_page.h"
#include "serial_trace.h"

namespace quill::cli {
namespace {

// Declared ahead because kCommands holds its address, while its body needs the finished table to
// print the overview and to find a command.
int cmdHelp(const Args& args);

// normalize, export and to-csv: what a list of more than 300 entries gives.
constexpr const char* kLeftOutHelp =
    "Entries beyond the 300th are left out of OUT; standard error names each one by\n"
    "line, memory and name (the first hundred, then the range of the rest), and the\n"
    "status is 1.\n";

// New subcommands: declare in commands.h, add one entry here and its entry
// in packaging/man/quill-list.1.in (the man page's build checks they match).
const Command kCommands[] = {
    {"show", "FILE", "print a list as tab-separated text",
     "Prints the list in FILE on standard output: a line \"Description\" with the list\n"
     "description, a header line, then one line per entry that holds any text, led\n"
     "by its memory number (0 to 299) under the heading Memory. Tabs, line ends and\n"
     "backslashes inside a cell are written as \\t, \\n, \\r and \\\\.\n",
     cmdShow},
    {"normalize", "IN OUT", "write IN again as the editor would",
     "Writes the list in IN to OUT as the editor writes it: entries not in use drop\n"
     "out and the others close up. OUT is replaced only once it is complete.\n" +
         std::string(kLeftOutHelp),
     cmdNormalize},
    {"export", "IN OUT", "the text table of \"Print to file\"",
     "Writes the list in IN to OUT as the editor's \"Print to file\" text table.\n" +
         std::string(kLeftOutHelp),
     cmdExport},
    {"upload", "[--force] PORT FILE", "send a list to the meter",
     "Sends the list in FILE to the meter on PORT as the editor's \"Send channel list\"\n"
     "does: the list and a favourites file counted from it go to the meter's flash\n"
     "storage, then the meter saves them and restarts. The favourites file is made\n"
     "in a temporary folder that is removed afterwards. A list with findings (see\n"
     "check), or a file that is no channel list, is refused with its findings on\n"
     "standard error and status 1 unless --force is given. Progress, and how the\n"
     "upload ended, go to standard error; Ctrl-C cancels.\n",
     cmdUpload},
    {"flash", "[--yes] PORT IMAGE", "update the meter's main firmware",
     "Updates the meter's main firmware with the image file IMAGE (*.bin). It first\n"
     "tells what to do with the meter and waits for Enter; --yes goes on at once.\n"
     "The update takes " + mainFirmwareDurationText(" to ") + ". Progress goes to standard error; Ctrl-C\n"
     "cancels.\n",
     cmdFlash},
    {"to-csv", "IN OUT", "a list as CSV for spreadsheets",
     "Writes the list in IN to OUT as CSV: UTF-8, commas, RFC 4180 quoting. The first\n"
     "line is \"# description: TEXT\", then a header row of Memory and the 13 grid\n"
     "headers, then one row per entry in use.\n" +
         std::string(kLeftOutHelp),
     cmdToCsv},
    {"from-csv", "[--force] IN OUT", "a CSV back into a list",
     "Reads a CSV file (comma, semicolon or TAB separated; UTF-8 with or without a\n"
     "byte order mark, or Latin-1) and writes OUT as a channel list. Each value goes\n"
     "through the entry dialog's rules; values changed and rows left out are reported\n"
     "by line and column (the first hundred of each, then how many more). While rows\n"
     "are left out, or the file holds no entries, nothing is written and the status\n"
     "is 1, unless --force writes what could be read; a file with no row left is\n"
     "never written.\n",
     cmdFromCsv},
    {"check", "FILE", "findings by memory and field",
     "Lists what the meter would not take: values outside its ranges, duplicate\n"
     "entries (same frequency, polarisation and position), names longer than 16\n"
     "characters, and a file that is no channel list at all. Each finding names the\n"
     "memory number, the field and the reason. The status is 1 when there are any.\n",
     cmdCheck},
    {"ports", "", "the serial devices present",
     "Lists the serial devices present, one a line: the device, the COMn names that\n"
     "open it (or - for none) and what the system knows of it (kernel name, USB vendor\n"
     "and product, serial number, driver), separated by tabs. Names under\n"
     "/dev/serial/by-id come first: they stay the same when the adapter is plugged in\n"
     "again.\n",
     cmdPorts},
    {"transponders", "SOURCE [--satellite POS]", "a transponder table as the list would hold it",
     "Reads the transponders of SOURCE and prints them as the list would hold them,\n"
     "one tab-separated line each, led by the file and line they come from and\n"
     "followed by a note when the FEC was taken on the default; each one the list\n"
     "cannot hold goes to standard error with its reason. SOURCE is an orbital\n"
     "position such as 19.2E (every installed Linux DVB scan table whose name ends in\n"
     "it, from /usr/share/dvb/dvb-s or the folder QUILL_SCAN_TABLES names), a scan\n"
     "table file (dvbv5 or the legacy one-line form; the position from its name or\n"
     "--satellite), an Enigma2 satellites.xml (--satellite picks a <sat>), or '-'.\n"
     "A file named like a position is read as ./19.2E. Exit status: 0 the list can\n"
     "hold some, 1 it can hold none, 2 SOURCE could not be read, 64 wrong arguments.\n",
     cmdTransponders},
    {"add-transponders",
     "LIST SOURCE [--satellite POS] [--fec RATE] [--lnb TYPE] [--diseqc No|1-4] [--tone LNB|Off|On]",
     "add a transponder table's transponders to a list",
     "Adds the transponders of SOURCE (as for 'transponders') to the list LIST, after\n"
     "its last entry in use; LIST is created when missing and replaced safely. Each\n"
     "is named like \"11362 H 19.2E\"; TSID and ONID come from the source, else 0.\n"
     "A transponder the list holds already (same position and polarisation, within\n"
     "2 MHz) is skipped, and so is one met earlier in SOURCE (the same transponder in\n"
     "two tables), counted apart as repeated; one the list cannot hold (DVB-S2, FEC\n"
     "3/5, 4/5, 8/9, 9/10, below 800 MHz, above 30000 ksymbols/s, no memory left) is\n"
     "refused. One line per transponder tells which. --fec is the FEC for AUTO or\n"
     "none (3/4), --lnb the LNB type (by default \"5.15 C\" from 3400 to 4200 MHz,\n"
     "Universal from 10700 to 12750 MHz, none elsewhere), --diseqc (No) and --tone\n"
     "(LNB) the same for all.\n"
     "Exit status: 0 the list holds every transponder of SOURCE it can hold; 1 SOURCE\n"
     "holds none it can hold, or the list is full; 2 a file could not be read or\n"
     "written; 64 wrong arguments.\n",
     cmdAddTransponders},
    {"help", "[COMMAND]", "this text, or more about one command",
     "Prints the overview, or the usage and description of COMMAND.\n"
     "'quill-list COMMAND --help' does the same.\n",
     cmdHelp},
};

// Lists the commands in table order. The caller picks the stream: standard output when help was
// asked for, standard error after a mistake.
void printUsage(std::FILE* out) {
  std::fputs("usage:\n", out);
  for (const Command& c : kCommands) {
    // upload's line has 39 characters and is padded to 42 before its summary; the 50 of
    // transponders do not fit, so its summary starts on a new line behind 42 blanks.
    const std::string line = usageLine(c);
    // A usage line too long for the column has its summary on the next line.
    if (line.size() > 42) std::fprintf(out, "%s\n%-42s %s\n", line.c_str(), "", c.summary);
    else std::fprintf(out, "%-42s %s\n", line.c_str(), c.summary);
  }
  // --trace and --version are handled in run() and have no entry in kCommands, so the loop above
  // cannot list them.
  std::fprintf(out, "%-42s %s\n", "  quill-list --trace FILE COMMAND ...", "the command, with a trace of the serial line in FILE");
  std::fprintf(out, "%-42s %s\n", "  quill-list --version", "print the version");
}

void printOverview(std::FILE* out) {
  std::fputs("quill-list: checks, converts and sends Velmora Quill channel lists.\n\n", out);
  printUsage(out);
  printCommonNotes(out);
}

// run() also calls this with empty Args when the first word is --help or -h, so having no operand
// must lead to the overview.
int cmdHelp(const Args& args) {
  if (args.size() == 0) {
    printOverview(stdout);
    return kExitOk;
  }
  // At most one operand arrives from the command line: the usage "[COMMAND]" makes parseArguments
  // refuse a second one as unexpected.
  const Command* c = findCommand(args[0]);
  if (!c) return usageError("help", "'" + args[0] + "' is not a command");
  printCommandHelp(stdout, *c);
  return kExitOk;
}

// The man page from its template, for the build (packaging/CMakeLists.txt);
// not offered to users.
int printManPage(const std::string& pageTemplate) {
  std::string bytes;
  if (!readInput(pageTemplate, bytes)) return kExitFile;
  // Pointers into the static table, in its order, because manPage compares the template's entries
  // with the commands one after another.
  std::vector<const Command*> commands;
  for (const Command& c : kCommands) commands.push_back(&c);
  std::string problem;
  const std::string page = manPage(bytes, commands, problem);
  // The page goes out only when there is no problem, so the build never gets part of a page on
  // standard output; the status tells it that template and table differ.
  if (!problem.empty()) {
    std::fprintf(stderr, "quill-list: %s: %s\n", pageTemplate.c_str(), problem.c_str());
    return kExitFindings;
  }
  std::fputs(page.c_str(), stdout);
  return kExitOk;
}

// Exact words only. run() tests the first argument with this and later the words after a command.
bool isHelpOption(const char* a) { return !std::strcmp(a, "--help") || !std::strcmp(a, "-h"); }

// Output that never reached its file (a full disk, a closed pipe) is a
// failure like any unwritten file; stdio only tells at the flush and close.
int closeStandardOutput(int status) {
  // Cleared so that a zero further down means the system gave no reason, and an old error from the
  // command is not reported as this one.
  errno = 0;
  // ferror remembers a write that failed earlier, whose text is lost even if this last flush
  // succeeds.
  const bool flushed = std::fflush(stdout) == 0 && !std::ferror(stdout);
  // Kept before fclose, which may set errno itself.
  int error = errno;
  const bool closed = std::fclose(stdout) == 0;
  // A command that failed has said why already; its status stands.
  if ((flushed && closed) || status != kExitOk) return status;
  // With a good flush the close is what failed, so its errno is the reason to report. Otherwise
  // the value saved from the flush stands.
  if (flushed) error = errno;
  // Reached only with kExitOk, which becomes kExitFile. After an earlier failed write errno can
  // still be 0 here, and then the plain "write failed" is said.
  return fileError("standard output", error ? errnoText(error) : "write failed");
}

// The command's files that a trace must not be: every operand but PORT.
std::vector<TraceExclusion> commandFiles(const Command& c, const Args& args) {
  // Keeps just the required operands, so that names[i] describes args[i]. "[--force] PORT FILE"
  // gives PORT and FILE; "[--satellite POS]" drops out whole, its first word by the opening
  // bracket and its second by the closing one.
  std::vector<std::string> names;
  std::istringstream usage(c.arguments);
  for (std::string word; usage >> word;)
    if (word[0] != '[' && word.back() != ']') names.push_back(word);  // not an option's value
  std::vector<TraceExclusion> files;
  // Pairs words and operands by position and stops at the shorter list. For "export a b" the
  // result is a as "the input of export" and b as "the output of export". PORT and '-' are
  // skipped, being no files to compare a trace with.
  for (size_t i = 0; i < args.size() && i < names.size(); ++i)
    if (names[i] != "PORT" && args[i] != kStandardStream)
      files.push_back({args[i], (names[i] == "OUT" ? "the output of " : "the input of ") + std::string(c.name)});
  return files;
}

// The trace asked for by --trace or QUILL_TRACE, started once the command's
// files are known. kExitOk, or kExitFile once it has said why not.
int startTrace(const char* option, const std::string& path, const Command& c, const Args& args) {
  // An empty path means that no trace was asked for, which counts as success.
  if (path.empty()) return kExitOk;
  std::string why;
  if (startProcessSerialTrace(path, commandFiles(c, args), &why)) return kExitOk;
  // The option is "--trace" or "QUILL_TRACE", so the message points to the place the path came
  // from.
  std::fprintf(stderr, "quill-list: %s: %s\n", option, why.c_str());
  return kExitFile;
}

// Said once, at the end: a trace that stops short must not pass for whole.
// The command's own status stands; its work on the meter is done either way.
int finishTrace(const std::string& path, int status) {
  // Asked for even when no path was given; an empty answer prints nothing.
  const std::string problem = stopProcessSerialTrace();
  if (!problem.empty()) std::fprintf(stderr, "quill-list: %s: %s\n", path.c_str(), problem.c_str());
  return status;
}

// Decides in a fixed order: help and the man page, then --trace, then --version, then the command
// with its arguments. The trace starts only after the arguments have been parsed, because it needs
// the operands to know which files to keep out of. The status goes back to main, which may still
// change a kExitOk when standard output cannot be closed.
int run(int argc, char** argv) {
  if (argc < 2) {
    std::fputs("quill-list: no command given\n", stderr);
    printUsage(stderr);
    return kExitUsage;
  }
  if (isHelpOption(argv[1])) return cmdHelp({});
  // Needs exactly the option and a template path; with any other count the word goes on to the
  // command lookup.
  if (argc == 3 && !std::strcmp(argv[1], "--man-page")) return printManPage(argv[2]);
  // --trace FILE before the command: its serial line goes into FILE.
  const char* traceOption = "QUILL_TRACE";
  // The environment supplies the path unless --trace replaces it below; traceOption changes along
  // with it, so that both always name the same source.
  std::string tracePath = traceFileFromEnvironment();
  if (argc >= 3 && !std::strcmp(argv[1], "--trace")) {
    traceOption = "--trace";
    tracePath = argv[2];
    // Moves past the option and its file so that argv[1] is the command again: "quill-list --trace
    // t.txt ports" goes from argc 4 to 2. Everything below can then ignore whether --trace was
    // given.
    argv += 2;
    argc -= 2;
    // With only "--trace FILE" argc has dropped to 1, and argv[1] must not be read as a command.
    if (argc < 2) return usageError("--trace", "missing COMMAND");
  }
  // Tested after the shift, so it also works behind --trace FILE; no trace is started for it.
  if (argc == 2 && !std::strcmp(argv[1], "--version")) {
    std::printf("quill-list %s\n", QUILL_VERSION);  // QUILL_VERSION: the project's, from CMake
    return kExitOk;
  }
  const Command* c = findCommand(argv[1]);
  if (!c) {
    std::fprintf(stderr, "quill-list: '%s' is not a command\n", argv[1]);
    printUsage(stderr);
    return kExitUsage;
  }
  // Leaves out the program and the command name; for a command given alone the range is empty.
  const std::vector<std::string> given(argv + 2, argv + argc);
  // A help option wins before the arguments are parsed, so it works even when operands are missing
  // or wrong. The search ends at "--": in "show -- -h" the last word stays an operand and names a
  // file.
  for (const std::string& a : given) {
    if (a == "--") break;
    if (isHelpOption(a.c_str())) {
      printCommandHelp(stdout, *c);
      return kExitOk;
    }
  }
  Args args;
  const std::string problem = parseArguments(*c, given, args);
  if (!problem.empty()) return usageError(c->name, problem);
  // kExitOk is 0, so only a trace that could not start leaves here, and the command has not run
  // yet.
  if (const int status = startTrace(traceOption, tracePath, *c, args)) return status;
  // The command runs first, as its status is an argument of the call; only then is the trace
  // stopped, so it spans the whole command.
  return finishTrace(tracePath, c->run(args));
}

}  // namespace

// Matches the full name with upper and lower case kept apart, and returns nullptr for no match.
// The entry lives in a static table, so the pointer stays good until the program ends.
const Command* findCommand(const std::string& name) {
  for (const Command& c : kCommands)
    if (name == c.name) return &c;
  return nullptr;
}

}  // namespace quill::cli

int main(int argc, char** argv) {
  // Standard output is closed last, after run() has returned; nothing may print to it after this.
  return quill::cli::closeStandardOutput(quill::cli::run(argc, argv));
}
