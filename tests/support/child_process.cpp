/*
 * Starts programs with posix_spawnp, waits for them with a limit and captures what they print.
 * ChildProcess builds on spawnProgram and waitProgram: it gives the child two pipes, and wait()
 * drains both before it reaps. A pid is reset to -1 once waited for, so it is never waited for or
 * signalled twice. runInChild forks instead, to run a function of this program apart from it.
 */
#include "child_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace quilltest {

namespace {

// A child ended by SIGKILL (9) gives 137, as a shell would report it.
int exitStatus(int status) { return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status); }

}  // namespace

pid_t spawnProgram(const std::vector<std::string>& argv, const std::vector<ChildFd>& fds,
                   const std::vector<std::string>& extraEnv) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child carries these out in list order, so a later entry can copy a descriptor that an
  // earlier one opened.
  for (const ChildFd& f : fds) {
    if (f.from >= 0) {
      posix_spawn_file_actions_adddup2(&actions, f.from, f.fd);
    } else {
      posix_spawn_file_actions_addopen(&actions, f.fd, f.path.c_str(), f.flags, 0644);
    }
  }
  std::vector<std::string> env(extraEnv);
  for (char** e = environ; *e; ++e) env.push_back(*e);  // the first entry of a name wins
  // These arrays point into the strings of argv and env, so env must be complete before they are
  // filled: growing it later could move its strings.
  std::vector<char*> args, envp;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const std::string& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  args.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t pid = -1;
  // The error number is the return value; errno is not used.
  const int err = ::posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (err != 0) throw std::runtime_error("cannot start " + argv[0] + ": " + std::strerror(err));
  return pid;
}

int waitProgram(pid_t& pid, int timeoutMs) {
  if (pid <= 0) return -1;
  const pid_t child = pid;
  pid = -1;
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  for (;;) {
    // A negative limit blocks in waitpid, which then never returns 0, so the time check below is
    // reached only when polling with a limit.
    const pid_t done = ::waitpid(child, &status, timeoutMs < 0 ? 0 : WNOHANG);
    if (done == child) return exitStatus(status);
    if (done < 0 && errno == EINTR) continue;
    // Reaped already (or never ours): its number may belong to another
    // process by now, so it gets no signal.
    if (done < 0) return -1;
    if (std::chrono::steady_clock::now() >= end) {
      ::kill(child, SIGKILL);
      while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
      }
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
}

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& extraEnv) {
  int out[2], err[2];
  if (pipe2(out, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
  if (pipe2(err, O_CLOEXEC) != 0) {
    close(out[0]);
    close(out[1]);
    throw std::runtime_error("pipe failed");
  }
  outFd_ = out[0];
  errFd_ = err[0];
  try {
    pid_ = spawnProgram(argv,
                        {ChildFd::open(0, "/dev/null", O_RDONLY),  // nobody at the keyboard
                         ChildFd::copyOf(1, out[1]), ChildFd::copyOf(2, err[1])},
                        extraEnv);
  } catch (...) {
    close(out[1]);
    close(err[1]);
    close(outFd_);
    close(errFd_);
    throw;
  }
  // Our copies of the write ends must go, or the pipes would never reach end of file after the
  // child ends.
  close(out[1]);
  close(err[1]);
}

ChildProcess::~ChildProcess() {
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    wait();
  }
  if (outFd_ >= 0) close(outFd_);
  if (errFd_ >= 0) close(errFd_);
}

// Reads one byte at a time so that nothing after the line end is taken; the rest stays in the pipe
// for later calls or for wait().
std::string ChildProcess::readLine() {
  std::string line;
  char c;
  while (read(outFd_, &c, 1) == 1) {
    if (c == '\n') return line;
    line += c;
  }
  return line;
}

void ChildProcess::signal(int number) {
  if (pid_ > 0 && status_ < 0) kill(pid_, number);
}

int ChildProcess::wait() {
  if (pid_ <= 0) return status_;
  // Read both pipes to their end so a chatty child cannot block on them.
  pollfd fds[2] = {{outFd_, POLLIN, 0}, {errFd_, POLLIN, 0}};
  std::string* sinks[2] = {&output_, &errors_};
  int open = 2;
  while (open > 0) {
    if (poll(fds, 2, -1) < 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char buf[4096];
      ssize_t n = read(fds[i].fd, buf, sizeof buf);
      if (n > 0) {
        sinks[i]->append(buf, static_cast<size_t>(n));
      } else {
        // poll skips negative descriptors. Only this local entry changes; the pipe itself is
        // closed by the destructor.
        fds[i].fd = -1;
        --open;
      }
    }
  }
  status_ = waitProgram(pid_);
  return status_;
}

// A running child makes waitpid return 0 and an ended one its pid, which also reaps it. Only
// ECHILD means there is none.
bool noChildrenLeft() {
  errno = 0;
  return ::waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD;
}

std::string runInChild(const std::function<std::string()>& fn, bool dropRoot) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    // The group goes first, since without root it could no longer be changed.
    if (dropRoot && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    std::string out = fn();
    ssize_t ignored = write(fds[1], out.data(), out.size());
    (void)ignored;
    // Leaves without running the exit handlers or flushing the stdio buffers copied from the
    // parent.
    _exit(0);
  }
  // Needed for the read loop to see end of file. Reading comes before waitpid, because a child
  // with more output than the pipe holds cannot exit until it is read.
  close(fds[1]);
  std::string out;
  char buffer[256];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed";
  return out;
}

std::string straceMissing() {
  try {
    pid_t probe = spawnProgram({"strace", "-qq", "-o", "/dev/null", "true"},
                               {ChildFd::open(1, "/dev/null", O_WRONLY), ChildFd::open(2, "/dev/null", O_WRONLY)});
    if (waitProgram(probe, 60000) == 0) return {};
    return "strace may not trace here";
  } catch (const std::exception&) {
    return "strace is missing (scripts/deps.sh installs it)";
  }
}

}  // namespace quilltest
