// Real child processes for tests and benchmarks (POSIX): started from an
// argument list (never a shell), waited for with a limit, never left behind.
#pragma once

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

#include "scoped_env.h"

namespace quilltest {

// One descriptor of the child, set up in order before the program starts: a
// copy of a descriptor as it stands at that point in the child (one of ours,
// or one an earlier entry opened), or a file opened for it.
struct ChildFd {
  int fd;
  int from = -1;
  std::string path;
  int flags = 0;

  static ChildFd copyOf(int fd, int from) { return {fd, from, {}, 0}; }
  static ChildFd open(int fd, std::string path, int flags) { return {fd, -1, std::move(path), flags}; }
};

// Starts argv[0] (looked up on PATH when it has no slash). Extra environment
// entries ("NAME=value") win over ours. Throws with the reason on failure.
pid_t spawnProgram(const std::vector<std::string>& argv, const std::vector<ChildFd>& fds,
                   const std::vector<std::string>& extraEnv = {});

// Waits up to timeoutMs (-1: for ever) for pid to end and sets pid to -1:
// its exit status, 128 + the signal that ended it, or -1 after the time-out
// (it is killed then) or when it was no child of ours to wait for.
int waitProgram(pid_t& pid, int timeoutMs = -1);

// Why a test that needs strace to hold back or fail a system call cannot run
// here (strace missing, or not allowed to trace); "" when it can.
std::string straceMissing();

// A child with standard input from /dev/null and its output and errors
// captured; on destruction it gets SIGTERM and is reaped.
class ChildProcess {
 public:
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv = {});
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  // The next line of standard output (without its line end); "" on EOF.
  std::string readLine();
  // Waits for the exit, reading both pipes to their end meanwhile.
  int wait();
  // Sends a signal (SIGINT: Ctrl-C at a terminal).
  void signal(int number);
  // Everything written to standard output and error (after wait()).
  const std::string& output() const { return output_; }
  const std::string& errors() const { return errors_; }

 private:
  pid_t pid_ = -1;
  int outFd_ = -1;
  int errFd_ = -1;
  std::string output_;
  std::string errors_;
  int status_ = -1;
};

// True when this process has no child left, ended or not.
bool noChildrenLeft();

// Runs fn in a forked child and returns what it returned, or "child failed".
// Limits fn sets stay in the child. With dropRoot the child gives up root
// first (tests run as root, and root writes anywhere).
std::string runInChild(const std::function<std::string()>& fn, bool dropRoot);

}  // namespace quilltest
