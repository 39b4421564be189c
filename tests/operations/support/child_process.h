// A real child process for tests: started from an argument list, its
// standard output and error captured, ended with SIGTERM and reaped.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

namespace quill {

class ChildProcess {
 public:
  // Extra environment entries ("NAME=value") come on top of ours.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The first line of standard output (without its line end); "" on EOF.
  std::string readLine();
  // Waits for the exit; the exit status, or 128 + signal.
  int wait();
  // Sends a signal (SIGINT: Ctrl-C at a terminal).
  void signal(int number);
  // Everything written to standard output and error (after wait()).
  std::string output() const { return output_; }
  std::string errors() const { return errors_; }

 private:
  pid_t pid_ = -1;
  int outFd_ = -1;
  int errFd_ = -1;
  std::string output_;
  std::string errors_;
  int status_ = -1;
};

}  // namespace quill
