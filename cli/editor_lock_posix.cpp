#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>

#include "editor_lock.h"
#include "list_files.h"

namespace quill::cli {
namespace {

std::string realPath(const std::string& path) {
  char resolved[PATH_MAX];
  return realpath(path.c_str(), resolved) ? std::string(resolved) : std::string();
}

// The folder and name the file really has, through links; empty folder when
// the folder itself cannot be found.
void realLocation(const std::string& path, std::string& folder, std::string& name) {
  std::string real = realPath(path);
  if (real.empty()) {
    const size_t slash = path.rfind('/');
    folder = realPath(slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash));
    name = slash == std::string::npos ? path : path.substr(slash + 1);
    return;
  }
  const size_t slash = real.rfind('/');
  folder = slash == 0 ? "/" : real.substr(0, slash);
  name = real.substr(slash + 1);
}

}  // namespace

std::string editorHoldingProblem(const std::string& path) {
  std::string folder, name;
  realLocation(path, folder, name);
  if (folder.empty() || name != kWorkingFileName) return {};
  const std::string lockPath = (folder == "/" ? "" : folder) + "/" + kWorkingFileLockName;
  // Never waits: a FIFO or a device in its place is no editor's lock.
  const int fd = open(lockPath.c_str(), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return {};
  struct stat st{};
  bool held = fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && flock(fd, LOCK_SH | LOCK_NB) != 0 &&
              errno == EWOULDBLOCK;
  char first[32] = {};
  long long pid = 0;
  if (held && read(fd, first, sizeof first - 1) > 0) pid = std::strtoll(first, nullptr, 10);
  close(fd);
  return held ? listOpenElsewhereText(folder, pid) : std::string();
}

}  // namespace quill::cli
