// The outside programmer as a child process: started from an argument list
// (looked up on PATH like execvp, no shell), ended and always reaped. On POSIX
// it is ended with SIGTERM and, after a short grace, SIGKILL; on Windows with
// TerminateProcess (programmer_process_win32.cpp).
#pragma once

#include <sys/types.h>

#include <optional>
#include <string>
#include <vector>

#include "message.h"

namespace quill {

// Where start() would find `program`: itself when it holds a '/', otherwise
// the first executable file of that name in a folder on PATH (an empty entry
// is the current folder; no PATH means the system's default folders).
std::optional<std::string> findProgram(const std::string& program);

// Said when findProgram() finds nothing.
Message programmerNotFoundText(const std::string& program);

class ProgrammerProcess {
 public:
  static constexpr int kGraceMs = 1000;

  ProgrammerProcess() = default;
  ~ProgrammerProcess();  // ends and reaps a child still running
  ProgrammerProcess(const ProgrammerProcess&) = delete;
  ProgrammerProcess& operator=(const ProgrammerProcess&) = delete;

  // `program` is looked up on PATH unless it holds a '/'. The child inherits
  // the environment and the current folder, but no descriptor beyond 0, 1, 2.
  // false with a reason when it cannot be started.
  bool start(const std::string& program, const std::vector<std::string>& args,
             std::string* error);

  // True while started and not yet reaped.
  bool running() const { return pid_ > 0; }

  // Ends the child (if it has not exited already) and reaps it.
  void terminate();

 private:
  pid_t pid_ = -1;
  [[maybe_unused]] void* process_ = nullptr;  // the process handle, where the system has one
};

}  // namespace quill
