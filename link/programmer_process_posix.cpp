/*
 * Finds a program on PATH, spawns it and makes sure it is reaped. The one piece of state used here
 * is pid_: start() sets it and terminate() clears it. Both start() and the destructor go through
 * terminate(), so an object holds at most one child at a time.
 */
#include "programmer_process.h"

#include <spawn.h>
#include <sys/stat.h>
#include <unistd.h>
#include <sys/wait.h>
#include <time.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <signal.h>

#include "file_io.h"
#include "link_ui.h"

extern char** environ;

namespace quill {
namespace {

// True when the child is gone: collected just now, or ECHILD because there is no such child left
// to wait for. A result of 0 means it still runs.
bool reapNow(pid_t pid) {
  int status = 0;
  pid_t r;
  do r = waitpid(pid, &status, WNOHANG);
  while (r < 0 && errno == EINTR);
  return r == pid || (r < 0 && errno == ECHILD);
}

void sleepMs(int ms) {
  timespec ts{ms / 1000, (ms % 1000) * 1000000L};
  // nanosleep writes the time left back into ts, so a signal does not cut the sleep short.
  while (nanosleep(&ts, &ts) < 0 && errno == EINTR) {
  }
}

bool isExecutableFile(const std::string& path) {
  struct stat info {};
  // Folders can pass the X_OK test too, hence the check for a regular file.
  return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode) && ::access(path.c_str(), X_OK) == 0;
}

}  // namespace

std::optional<std::string> findProgram(const std::string& program) {
  if (program.empty()) return std::nullopt;
  if (program.find('/') != std::string::npos)
    return isExecutableFile(program) ? std::optional<std::string>(program) : std::nullopt;
  const char* path = std::getenv("PATH");
  const std::string folders = path ? path : "/bin:/usr/bin";
  size_t from = 0;
  while (true) {
    const size_t colon = folders.find(':', from);
    // "/bin::/opt" gives "/bin", "" and "/opt"; a trailing colon still gives one last empty entry.
    const std::string folder = folders.substr(from, colon == std::string::npos ? std::string::npos : colon - from);
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + program;
    if (isExecutableFile(candidate)) return candidate;
    if (colon == std::string::npos) return std::nullopt;
    from = colon + 1;
  }
}

Message programmerNotFoundText(const std::string& program) {
  return operationText(
             program.find('/') == std::string::npos
                 ? QUILL_TRANSLATE_NOOP("MeterOperations", "The outside programmer '%1' was not found on PATH.")
                 : QUILL_TRANSLATE_NOOP("MeterOperations", "The outside programmer '%1' was not found."))
      .arg(Message::verbatim(program));
}

ProgrammerProcess::~ProgrammerProcess() { terminate(); }

bool ProgrammerProcess::start(const std::string& program, const std::vector<std::string>& args,
                              std::string* error) {
  terminate();
  std::vector<char*> argv;
  // argv borrows the strings of program and args, which outlive the spawn call.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Descriptors the editor holds (the port among them) stay with the editor.
  posix_spawn_file_actions_addclosefrom_np(&actions, 3);
  pid_t pid = -1;
  // The error comes back as the return value, not in errno.
  int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    if (error) *error = errnoText(rc);
    return false;
  }
  pid_ = pid;
  return true;
}

void ProgrammerProcess::terminate() {
  if (pid_ <= 0) return;
  const pid_t pid = pid_;
  pid_ = -1;
  if (reapNow(pid)) return;
  kill(pid, SIGTERM);
  // Looks every 10 ms, up to 100 times, so a child that exits early ends the grace early.
  for (int waited = 0; waited < kGraceMs; waited += 10) {
    if (reapNow(pid)) return;
    sleepMs(10);
  }
  kill(pid, SIGKILL);
  int status = 0;
  // This wait may block, since SIGKILL cannot be caught or ignored.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

}  // namespace quill
