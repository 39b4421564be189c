#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "file_io.h"
#include "list_lock.h"

namespace quill {

namespace {

std::string parentOf(const std::string& file) {
  const size_t slash = file.rfind('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? "/" : file.substr(0, slash);
}

std::string realFolder(const std::string& folder) {
  char* real = realpath(folder.c_str(), nullptr);
  if (!real) return folder;
  std::string resolved = real;
  std::free(real);
  return resolved;
}

// Why what stands at the lock's place is no lock file; empty when it may be one.
Message lockText(const char* format) { return Message(kListLockTexts, format); }

Message notALockFile(const struct stat& st) {
  if (S_ISREG(st.st_mode)) {
    if (static_cast<uint64_t>(st.st_size) <= kMaxLockFileBytes) return {};
    return lockText(QUILL_TRANSLATE_NOOP("ListLock", "it holds %1 bytes, more than a lock file ever does"))
        .arg(std::to_string(st.st_size));
  }
  const char* kind = S_ISDIR(st.st_mode)    ? QUILL_TRANSLATE_NOOP("ListLock", "it is a folder, not a lock file")
                     : S_ISLNK(st.st_mode)  ? QUILL_TRANSLATE_NOOP("ListLock", "it is a symbolic link, not a lock file")
                     : S_ISFIFO(st.st_mode) ? QUILL_TRANSLATE_NOOP("ListLock", "it is a FIFO (named pipe), not a lock file")
                     : S_ISCHR(st.st_mode)  ? QUILL_TRANSLATE_NOOP("ListLock", "it is a character device, not a lock file")
                     : S_ISBLK(st.st_mode)  ? QUILL_TRANSLATE_NOOP("ListLock", "it is a block device, not a lock file")
                     : S_ISSOCK(st.st_mode) ? QUILL_TRANSLATE_NOOP("ListLock", "it is a socket, not a lock file")
                                            : QUILL_TRANSLATE_NOOP("ListLock", "it is not a plain file, not a lock file");
  return lockText(kind);
}

// The holder as the kernel knows it: the lock file may not name it yet, or
// cannot (a full disk, a file the holder may not write). Some file systems
// show another device number there than stat does; the inode decides then.
long long pidFromKernel(const struct stat& st) {
  FILE* locks = std::fopen("/proc/locks", "re");
  if (!locks) return 0;
  char line[256];
  long long exact = 0, sameInode = 0;
  while (!exact && std::fgets(line, sizeof line, locks)) {
    // "1: FLOCK  ADVISORY  WRITE 4711 08:02:1234 0 EOF"; a waiter has "->" before FLOCK.
    char kind[16] = {};
    long long pid = 0;
    unsigned devMajor = 0, devMinor = 0;
    unsigned long long inode = 0;
    if (std::sscanf(line, "%*d: %15s %*s %*s %lld %x:%x:%llu", kind, &pid, &devMajor, &devMinor, &inode) != 5 ||
        std::strcmp(kind, "FLOCK") != 0 || inode != static_cast<unsigned long long>(st.st_ino))
      continue;
    if (devMajor == major(st.st_dev) && devMinor == minor(st.st_dev)) exact = pid;
    else if (!sameInode) sameInode = pid;
  }
  std::fclose(locks);
  return exact ? exact : sameInode;
}

// One of our programs by the name the kernel keeps for the process; empty
// for anything else.
std::string programOf(long long pid) {
  char name[32] = {};
  FILE* comm = std::fopen(("/proc/" + std::to_string(pid) + "/comm").c_str(), "re");
  if (!comm) return {};
  const bool read = std::fgets(name, sizeof name, comm) != nullptr;
  std::fclose(comm);
  std::string program = read ? std::string(name, std::strcspn(name, "\n")) : std::string();
  return program == kEditorProgram || program == kListProgram ? program : std::string();
}

LockHolder readHolder(int fd, const struct stat& st) {
  LockHolder holder;
  char text[kMaxLockFileBytes + 1];
  const ssize_t n = pread(fd, text, kMaxLockFileBytes, 0);
  if (n > 0) {
    text[n] = '\0';
    char* end = nullptr;
    holder.pid = std::strtoll(text, &end, 10);
    if (end && *end == '\n') {
      const char* name = end + 1;
      const char* stop = std::strchr(name, '\n');
      if (stop && stop - name <= 64) holder.program.assign(name, stop);
    }
  }
  // A stale text (a holder that could not write its own) names nobody.
  if (const long long pid = pidFromKernel(st); pid != 0 && pid != holder.pid) {
    holder.pid = pid;
    holder.program = programOf(pid);
  }
  return holder;
}

bool sameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

}  // namespace

std::string lockedListFile(const std::string& listPath) {
  struct stat st;
  if (lstat(listPath.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
    if (char* real = realpath(listPath.c_str(), nullptr)) {
      std::string resolved = real;
      std::free(real);
      return resolved;
    }
  }
  return listPath;
}

ListLock::~ListLock() { release(); }

LockOutcome ListLock::tryTake(const std::string& listPath, const std::string& program) {
  release();
  holder_ = {};
  reason_ = Message();
  lockPath_ = listLockPath(listPath);
  const std::string folder = parentOf(lockPath_);
  folder_ = realFolder(folder);
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
  for (int attempt = 0; attempt < 100; ++attempt) {
    struct stat st;
    // Looked at before the open: opening a device may already do something.
    if (lstat(lockPath_.c_str(), &st) == 0 && !(reason_ = notALockFile(st)).empty())
      return LockOutcome::Unusable;
    bool writable = true;
    int fd = open(lockPath_.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    if (fd < 0 && (errno == EACCES || errno == EPERM || errno == EROFS)) {
      const int error = errno;
      // Someone else's lock file still locks; it just cannot name us.
      fd = open(lockPath_.c_str(), O_RDONLY | kFlags);
      writable = false;
      if (fd < 0) {
        // A folder that takes no file takes no working file either.
        if (access(folder.c_str(), W_OK) != 0) return LockOutcome::NoLockHere;
        reason_ = Message::verbatim(errnoText(error));
        return LockOutcome::Unusable;
      }
    }
    if (fd < 0) {
      const int error = errno;
      if (error == ENOENT || error == ENOTDIR) return LockOutcome::NoLockHere;
      if (error == EINTR) continue;
      // Swapped in since the look (a link, a folder)?
      if (lstat(lockPath_.c_str(), &st) == 0 && !(reason_ = notALockFile(st)).empty())
        return LockOutcome::Unusable;
      reason_ = Message::verbatim(errnoText(error));
      return LockOutcome::Unusable;
    }
    if (fstat(fd, &st) != 0 || !(reason_ = notALockFile(st)).empty()) {
      if (reason_.empty()) reason_ = Message::verbatim(errnoText(errno));
      close(fd);
      return LockOutcome::Unusable;
    }
    if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int error = errno;
      if (error == EWOULDBLOCK) holder_ = readHolder(fd, st);
      close(fd);
      if (error == EINTR) continue;
      if (error == EWOULDBLOCK) return LockOutcome::HeldElsewhere;
      reason_ = Message::verbatim(errnoText(error));
      return LockOutcome::Unusable;
    }
    // A holder that let go removes its file: when it did so between our open
    // and our lock, ours is no longer at the lock's place and the next try
    // makes a new one.
    struct stat now;
    if (lstat(lockPath_.c_str(), &now) != 0 || !sameFile(now, st)) {
      close(fd);
      continue;
    }
    if (writable) {
      const std::string text = std::to_string(getpid()) + "\n" + program + "\n";
      // A full disk may refuse the text; the lock holds without it.
      const bool named = ftruncate(fd, 0) == 0 && pwrite(fd, text.data(), text.size(), 0) > 0;
      static_cast<void>(named);
    }
    fd_ = fd;
    return LockOutcome::Taken;
  }
  reason_ = lockText(QUILL_TRANSLATE_NOOP("ListLock", "it keeps being replaced"));
  return LockOutcome::Unusable;
}

void ListLock::release() {
  if (fd_ < 0) return;
  struct stat mine, now;
  // Removed only while it is ours and still at its place.
  if (fstat(fd_, &mine) == 0 && lstat(lockPath_.c_str(), &now) == 0 && sameFile(mine, now))
    unlink(lockPath_.c_str());
  close(fd_);
  fd_ = -1;
}

}  // namespace quill
