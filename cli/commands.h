// The subcommands of quill-list. main checks the arguments against each
// command's usage line before it runs the command with them.
#pragma once

#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace quill {
struct LoadResult;
}

namespace quill::cli {

constexpr int kExitOk = 0;
constexpr int kExitFindings = 1;  // the list has findings, or rows could not be read
constexpr int kExitFailed = 1;    // the operation on the meter did not succeed
constexpr int kExitHeld = 1;      // an editor, or another quill-list, holds the output
constexpr int kExitFile = 2;      // a file could not be read or written
constexpr int kExitUsage = 64;    // wrong arguments

// What the command line gave a command: its operands in order (FILE, PORT,
// IN, OUT...) and the options it named (--force, --yes).
struct Args {
  std::vector<std::string> operands;
  std::set<std::string> options;
  // The values of options that take one ("--satellite 19.2E").
  std::map<std::string, std::string> values;

  const std::string& operator[](size_t i) const { return operands[i]; }
  // The option's value, or nullptr when it was not given.
  const std::string* value(const std::string& option) const {
    const auto it = values.find(option);
    return it == values.end() ? nullptr : &it->second;
  }
  size_t size() const { return operands.size(); }
  bool has(const std::string& option) const { return options.count(option) > 0; }
};

struct Command {
  const char* name;
  const char* arguments;  // "[--force] IN OUT": options in brackets, then the operands
  const char* summary;    // one line for the overview
  std::string details;    // what `help NAME` adds
  int (*run)(const Args&);
};

// The command of that name, or nullptr.
const Command* findCommand(const std::string& name);

// "-" as an input is standard input, as an output standard output.
constexpr const char* kStandardStream = "-";

// One line on standard error: "quill-list: <what>: <reason>"; returns kExitFile.
// `what` "-" is named as standard input.
int fileError(const std::string& what, const std::string& reason);
// "quill-list: <command>: <problem>", the command's usage line and where to
// read more; returns kExitUsage.
int usageError(const std::string& command, const std::string& problem);

// The whole of a file, or of standard input for "-", up to the input cap.
// On failure it has said why (fileError) and returns false.
bool readInput(const std::string& in, std::string& bytes);
// Replaces the file OUT safely, or writes to standard output for "-":
// kExitOk, or the exit status once it has said why. An editor's working file
// is not written while that editor runs, nor a list another quill-list
// writes (kExitHeld).
int writeOutput(const std::string& out, const std::string& bytes);
// Says on standard error which entries past the 300th reading IN left out:
// kExitFindings when there were any, else kExitOk.
int reportLeftOutEntries(const std::string& in, const LoadResult& load);

int cmdShow(const Args& args);       // show FILE
int cmdNormalize(const Args& args);  // normalize IN OUT
int cmdExport(const Args& args);     // export IN OUT
int cmdUpload(const Args& args);     // upload [--force] PORT FILE
int cmdFlash(const Args& args);      // flash [--yes] PORT IMAGE
int cmdToCsv(const Args& args);      // to-csv IN OUT
int cmdFromCsv(const Args& args);    // from-csv [--force] IN OUT
int cmdCheck(const Args& args);      // check FILE
int cmdPorts(const Args& args);      // ports
int cmdTransponders(const Args& args);     // transponders SOURCE [--satellite POS]
int cmdAddTransponders(const Args& args);  // add-transponders LIST SOURCE [options]

}  // namespace quill::cli
