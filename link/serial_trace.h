// The serial trace for bug reports (QUILL_TRACE=FILE, quill-list --trace
// FILE): every byte sent and received with a millisecond time stamp, its
// direction, hex and printable view, and every open, close, configuration
// and time-out of the link. Off unless asked for.
//
//       0.000 open /dev/ttyUSB0: ok
//       0.001 configure 115200 baud 8N1: ok
//       0.002 > 2b 2b 2b 54 45 52 4d 58 0d                        |+++TERMX.|
//       1.004 time-out after 1000 ms
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "serial_trace_file.h"

namespace quill {

class SerialTrace {
 public:
  using Clock = std::function<int64_t()>;  // milliseconds
  static constexpr size_t kBytesPerLine = 16;

  // Writes to `out`, which it closes at the end when `owned`; time stamps
  // count from the construction.
  SerialTrace(std::FILE* out, bool owned, Clock clock = {});
  ~SerialTrace();
  SerialTrace(const SerialTrace&) = delete;
  SerialTrace& operator=(const SerialTrace&) = delete;

  void note(const std::string& what);
  // Bytes that went out (sent) or came in. Bytes of one direction within
  // the same millisecond share lines (XMODEM sends a block byte by byte);
  // an unfinished line is written at the next other event or at the end.
  void bytes(bool sent, const uint8_t* data, size_t count);

  // Writes what is pending and closes (or flushes) the file. Empty when the
  // whole trace reached it, otherwise the first failure ("No space left on
  // device"); after a failure nothing more is written.
  std::string finish();
  const std::string& failure() const { return failure_; }

 private:
  void stamp(int64_t ms);
  void writePending();
  bool writing() const { return !finished_ && failure_.empty(); }
  void flush();

  std::FILE* out_;
  bool owned_;
  Clock clock_;
  int64_t startMs_;
  // The line being filled.
  bool pendingSent_ = false;
  int64_t pendingMs_ = 0;
  std::string pending_;
  std::string failure_;
  bool finished_ = false;
};

// The process's trace, or nullptr when it is off.
SerialTrace* processSerialTrace();
// The file the environment asks a trace for (QUILL_TRACE), or empty.
std::string traceFileFromEnvironment();
// Starts the process's trace in `path`, which must be none of `exclusions`
// (see openTraceFile). false with a sentence that names the path.
bool startProcessSerialTrace(const std::string& path, const std::vector<TraceExclusion>& exclusions,
                             std::string* error, SerialTrace::Clock clock = {});
// Ends it. Empty when the whole trace reached its file, otherwise
// "the trace is incomplete: " and the reason.
std::string stopProcessSerialTrace();
// A note in the process's trace, if there is one.
void traceNote(const std::string& what);

}  // namespace quill
