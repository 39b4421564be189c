#include "file_io.h"

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <limits>

#include "file_io_texts.h"

namespace quill {

using file_io_detail::tooLarge;

namespace {

std::string parentDir(const std::string& path) {
  size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

// Follows a symbolic link so that the linked file is replaced, not the link.
std::string resolveTarget(const std::string& path) {
  struct stat st;
  if (lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    char* real = realpath(path.c_str(), nullptr);
    if (real) {
      std::string resolved = real;
      std::free(real);
      return resolved;
    }
  }
  return path;
}

bool writeAll(int fd, std::string_view bytes) {
  const char* p = bytes.data();
  size_t left = bytes.size();
  while (left > 0) {
    ssize_t n = write(fd, p, left);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// target with `suffix` added to its name, the name cut short where the
// whole would pass the folder's name limit or the path limit: a legal name
// near the limit must still get its temporary file.
std::string temporaryPath(const std::string& target, const std::string& suffix) {
  const size_t slash = target.rfind('/');
  const size_t nameAt = slash == std::string::npos ? 0 : slash + 1;
  const long folderLimit = pathconf(parentDir(target).c_str(), _PC_NAME_MAX);
  size_t limit = folderLimit > 0 ? static_cast<size_t>(folderLimit) : NAME_MAX;
  if (nameAt + limit > PATH_MAX - 1) limit = PATH_MAX - 1 > nameAt ? PATH_MAX - 1 - nameAt : 0;
  size_t keep = target.size() - nameAt;
  if (keep + suffix.size() > limit) {
    keep = limit > suffix.size() ? limit - suffix.size() : 1;
    // Not in the middle of a UTF-8 character.
    while (keep > 1 && (static_cast<unsigned char>(target[nameAt + keep]) & 0xC0) == 0x80) --keep;
  }
  return target.substr(0, nameAt + keep) + suffix;
}

// Opens a new file beside target; the name is unique among concurrent writers.
int createTemporary(const std::string& target, std::string& tempPath) {
  static unsigned counter = 0;
  for (int attempt = 0; attempt < 100; ++attempt) {
    tempPath = temporaryPath(target, ".tmp-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    int fd = open(tempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  errno = EEXIST;
  return -1;
}

// What a path is when it is not a regular file.
const char* otherKind(mode_t mode) {
  using namespace file_io_detail;
  if (S_ISFIFO(mode)) return kFifoKind;
  if (S_ISCHR(mode)) return kCharacterDeviceKind;
  if (S_ISBLK(mode)) return kBlockDeviceKind;
  if (S_ISSOCK(mode)) return kSocketKind;
  return kOtherKind;
}

FileResult notRegular(mode_t mode) {
  if (S_ISDIR(mode)) return FileResult::failure(errnoText(EISDIR));
  return file_io_detail::notRegularKind(otherKind(mode));
}

void syncDirectory(const std::string& dir) {
  int fd = open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);  // the rename is done; this only hurries it to the disk
  close(fd);
}

}  // namespace

FileResult openRegularFileForReading(const std::string& path, uint64_t limit, int& fd,
                                     uint64_t& size) {
  fd = -1;
  size = 0;
  // Looked at before the open: opening some devices already does something.
  struct stat st;
  if (stat(path.c_str(), &st) != 0) return FileResult::failure(errnoText(errno));
  if (!S_ISREG(st.st_mode)) return notRegular(st.st_mode);
  // Non-blocking, so that a FIFO swapped in since cannot hold the open.
  int opened = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (opened < 0) return FileResult::failure(errnoText(errno));
  if (fstat(opened, &st) != 0 || !S_ISREG(st.st_mode)) {
    const int error = errno;
    close(opened);
    return S_ISREG(st.st_mode) ? FileResult::failure(errnoText(error)) : notRegular(st.st_mode);
  }
  if (static_cast<uint64_t>(st.st_size) > limit) {
    close(opened);
    return tooLarge(limit);
  }
  fcntl(opened, F_SETFL, fcntl(opened, F_GETFL) & ~O_NONBLOCK);
  fd = opened;
  size = static_cast<uint64_t>(st.st_size);
  return {};
}

void removeLeftoverTemporaries(const std::string& target) {
  const size_t slash = target.rfind('/');
  const std::string folder = parentDir(target);
  const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
  DIR* dir = opendir(folder.c_str());
  if (!dir) return;
  while (const dirent* entry = readdir(dir)) {
    const auto pid = file_io_detail::temporaryFileProcess(entry->d_name, name);
    if (!pid || *pid > static_cast<unsigned long>(std::numeric_limits<pid_t>::max())) continue;
    // Only a process known to be gone: one we may not signal still runs.
    if (kill(static_cast<pid_t>(*pid), 0) == 0 || errno != ESRCH) continue;
    const std::string path = folder + "/" + entry->d_name;
    struct stat st;
    if (lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode)) unlink(path.c_str());
  }
  closedir(dir);
}

bool pathIsAbsent(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) != 0 && errno == ENOENT;
}

FileResult replaceFileContents(const std::string& path, std::string_view bytes) {
  if (path.empty()) return FileResult::failure(errnoText(ENOENT));
  const std::string target = resolveTarget(path);

  // A file that may not be written keeps its contents, even though the
  // folder would allow a rename over it.
  struct stat old;
  const bool exists = stat(target.c_str(), &old) == 0;
  if (exists) {
    // Renaming over a device or a FIFO would replace it with a plain file.
    if (!S_ISREG(old.st_mode)) return notRegular(old.st_mode);
    if (access(target.c_str(), W_OK) != 0) return FileResult::failure(errnoText(errno));
  }

  std::string tempPath;
  int fd = createTemporary(target, tempPath);
  if (fd < 0) return FileResult::failure(errnoText(errno));

  bool ok = writeAll(fd, bytes);
  if (ok && exists) ok = fchmod(fd, old.st_mode & 07777) == 0;
  if (ok) ok = fsync(fd) == 0;
  int error = ok ? 0 : errno;
  if (close(fd) != 0 && ok) {
    ok = false;
    error = errno;
  }
  if (ok && rename(tempPath.c_str(), target.c_str()) != 0) {
    ok = false;
    error = errno;
  }
  if (!ok) {
    unlink(tempPath.c_str());
    return FileResult::failure(errnoText(error));
  }
  syncDirectory(parentDir(target));
  return {};
}

}  // namespace quill
