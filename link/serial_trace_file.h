// Opens the file a serial trace goes to, per platform.
#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace quill {

// The first line of every trace: kTraceFirstLineStart, the start's date and
// time, kTraceFirstLineEnd.
inline constexpr std::string_view kTraceFirstLineStart = "# serial trace, started ";
inline constexpr std::string_view kTraceFirstLineEnd = "; time in seconds from then";

// Whether `head`, the start of a file, is the first line of a trace.
bool beginsAsSerialTrace(std::string_view head);

// A file the trace must never be, with what it is to the program:
// {"list.lst", "a file the command reads or writes"}.
struct TraceExclusion {
  std::string path;
  std::string role;
};

// A trace never replaces what a user keeps: it goes into a new file, or is
// appended to a file that holds a trace already (or nothing at all). Refused,
// with a sentence that names the path: any other existing file, a symbolic
// link as the final name, a device or a FIFO, and a file that is one of
// `exclusions` or the process's standard input, output or error (the same
// file under any name). A file made here and then refused is removed again.
std::FILE* openTraceFile(const std::string& path, const std::vector<TraceExclusion>& exclusions,
                         std::string* error);

}  // namespace quill
