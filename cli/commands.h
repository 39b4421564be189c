// The subcommands of quill-list. Each takes the arguments after its name
// and returns the exit status; kExitUsage makes main print the usage text.
#pragma once

#include <string>
#include <vector>

namespace quill::cli {

using Args = std::vector<std::string>;

constexpr int kExitOk = 0;
constexpr int kExitFindings = 1;  // the list has findings, or rows could not be read
constexpr int kExitFile = 2;    // a file could not be read or written
constexpr int kExitFailed = 1;  // the operation on the meter did not succeed
constexpr int kExitUsage = 64;  // wrong arguments

// One line on standard error: "quill-list: <what>: <reason>"; returns kExitFile.
int fileError(const std::string& what, const std::string& reason);

int cmdShow(const Args& args);       // show FILE
int cmdNormalize(const Args& args);  // normalize IN OUT
int cmdExport(const Args& args);     // export IN OUT
int cmdUpload(const Args& args);     // upload PORT FILE
int cmdFlash(const Args& args);      // flash [--yes] PORT IMAGE
int cmdToCsv(const Args& args);      // to-csv IN OUT
int cmdFromCsv(const Args& args);    // from-csv IN OUT [--force]
int cmdCheck(const Args& args);      // check FILE

}  // namespace quill::cli
