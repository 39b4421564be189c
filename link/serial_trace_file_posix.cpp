/*
 * Opens or creates the trace file by descriptor, checks what was really opened, and passes the
 * descriptor on to a stdio stream in append mode. Reasons to refuse found after the open collect
 * in *error, so that one exit closes the descriptor and removes a file made here.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "serial_trace_file.h"

namespace quill {
namespace {

bool sameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// What the open file `fd` also is, or empty.
std::string alsoIs(int fd, const std::vector<TraceExclusion>& exclusions) {
  struct stat trace {}, other {};
  if (::fstat(fd, &trace) != 0) return {};
  // stat() follows links, so an exclusion that is a link to the trace file matches as well.
  for (const TraceExclusion& e : exclusions)
    if (::stat(e.path.c_str(), &other) == 0 && sameFile(trace, other)) return e.role;
  static const char* const kStandard[] = {"the standard input", "the standard output", "the standard error"};
  for (int standard = 0; standard < 3; ++standard)
    if (::fstat(standard, &other) == 0 && sameFile(trace, other)) return kStandard[standard];
  return {};
}

}  // namespace

std::FILE* openTraceFile(const std::string& path, const std::vector<TraceExclusion>& exclusions,
                         std::string* error) {
  error->clear();
  struct stat info {};
  int fd = -1;
  bool made = false;
  if (::lstat(path.c_str(), &info) == 0) {
    if (S_ISLNK(info.st_mode)) {
      *error = path + " is a symbolic link; name the file itself";
      return nullptr;
    }
    if (!S_ISREG(info.st_mode)) {
      *error = path + " is not a regular file";
      return nullptr;
    }
    // O_NOFOLLOW and O_NONBLOCK: nothing swapped in since the look can make
    // the open follow a link or wait on a FIFO.
    fd = ::open(path.c_str(), O_RDWR | O_APPEND | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
      *error = "cannot write " + path + ": " + std::strerror(errno);
      return nullptr;
    }
    char head[128];
    const ssize_t got = ::pread(fd, head, sizeof head, 0);
    // The name may have changed hands since lstat(), so the type is taken again from the
    // descriptor; this also refreshes st_size for the last-byte test below.
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
      *error = path + " is not a regular file";
    } else if (got != 0 && (got < 0 || !beginsAsSerialTrace(std::string_view(head, static_cast<size_t>(got))))) {
      *error = path + " exists and is not a serial trace";
    }
  } else if (errno == ENOENT) {
    // O_EXCL makes the open fail when a file has appeared since lstat(), rather than append to one
    // not looked at.
    fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0644);
    if (fd < 0) {
      *error = "cannot write " + path + ": " + std::strerror(errno);
      return nullptr;
    }
    made = true;
  } else {
    *error = "cannot write " + path + ": " + std::strerror(errno);
    return nullptr;
  }
  if (error->empty()) {
    // Asked after the open, because an excluded file that did not exist before has an identity to
    // compare only once it is made here.
    const std::string role = alsoIs(fd, exclusions);
    if (!role.empty()) *error = path + " is also " + role;
  }
  std::FILE* out = error->empty() ? ::fdopen(fd, "a") : nullptr;
  if (!out && error->empty()) *error = "cannot write " + path + ": " + std::strerror(errno);
  if (!out) {
    ::close(fd);
    if (made) ::unlink(path.c_str());
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  // A trace cut off mid-line before: the next one starts on a line of its own.
  char last = '\n';
  // A new file is open for writing only, but its st_size is 0 from the initialiser, so the pread
  // is skipped.
  if (info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n') std::fputc('\n', out);
  return out;
}

}  // namespace quill
