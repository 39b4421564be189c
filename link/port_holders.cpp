/*
 * Finds out which other process keeps a serial device busy and words the answer for the user.
 * findPortHolder() first walks /proc, comparing the device number behind each visible descriptor
 * with that of the port. Only if that finds nobody does it look for lock files, whose process id
 * is read and checked for life. Either way the result is a PortHolder, which portHeldText() turns
 * into a message from whichever of its fields are set.
 */
#include "port_holders.h"

#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>

#include "serial_port_texts.h"

namespace quill {
namespace {

constexpr unsigned kFirstPtySlaveMajor = 136;  // Unix98 pty slaves: majors 136..143
constexpr unsigned kLastPtySlaveMajor = 143;

std::string readSmallFile(const std::string& path, size_t limit = 4096) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  // Files under /proc report a size of 0, so the text is read up to the limit and cut to what
  // arrived. A file that cannot be opened gives the same empty text as an empty one.
  std::string text(limit, '\0');
  in.read(&text[0], static_cast<std::streamsize>(limit));
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

std::string programOf(int pid) {
  std::string name = readSmallFile("/proc/" + std::to_string(pid) + "/comm", 64);
  while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
  return name;
}

bool isNumber(const char* text) {
  // Picks process and descriptor entries out of a folder listing, where "self", "." and ".." also
  // turn up.
  if (!*text) return false;
  for (; *text; ++text)
    if (!std::isdigit(static_cast<unsigned char>(*text))) return false;
  return true;
}

// The pty index of a slave device number, or -1 for any other device.
long ptyIndex(dev_t device) {
  const unsigned maj = major(device);
  if (maj < kFirstPtySlaveMajor || maj > kLastPtySlaveMajor) return -1;
  // Each major covers 256 slaves here: major 137, minor 5 gives (137 - 136) * 256 + 5 = 261.
  return static_cast<long>((maj - kFirstPtySlaveMajor) * 256 + minor(device));
}

// Whether `pid` holds the master of pty `index` (it is the line's far end).
bool holdsPtyMaster(const std::string& procDir, long index) {
  DIR* dir = ::opendir((procDir + "/fd").c_str());
  if (!dir) return false;
  bool found = false;
  while (const dirent* entry = ::readdir(dir)) {
    if (!isNumber(entry->d_name)) continue;
    char target[PATH_MAX];
    // readlink() adds no terminating zero, so one byte is kept back for it.
    const ssize_t n = ::readlink((procDir + "/fd/" + entry->d_name).c_str(), target, sizeof target - 1);
    if (n <= 0) continue;
    target[n] = '\0';
    const size_t len = static_cast<size_t>(n);
    // Masters share the ptmx path whatever their pty, so the link only narrows the search; the
    // index has to come from fdinfo.
    if (len < 4 || std::strcmp(target + len - 4, "ptmx") != 0) continue;
    const std::string info = readSmallFile(procDir + "/fdinfo/" + entry->d_name);
    const size_t at = info.find("tty-index:");
    // The label is 10 characters long, and atol() skips the blanks between it and the number.
    if (at != std::string::npos && std::atol(info.c_str() + at + 10) == index) {
      found = true;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

bool holdsDevice(const std::string& procDir, dev_t device) {
  DIR* dir = ::opendir((procDir + "/fd").c_str());
  if (!dir) return false;  // not ours to see
  bool found = false;
  while (const dirent* entry = ::readdir(dir)) {
    if (!isNumber(entry->d_name)) continue;
    struct stat info {};
    // stat() follows the descriptor's link to the open file, so comparing device numbers matches
    // whichever path it was opened by. The type check matters because a block device may carry the
    // same number.
    if (::stat((procDir + "/fd/" + entry->d_name).c_str(), &info) == 0 && S_ISCHR(info.st_mode) &&
        info.st_rdev == device) {
      found = true;
      break;
    }
  }
  ::closedir(dir);
  return found;
}

std::optional<PortHolder> findOpenDescriptor(dev_t device) {
  const long index = ptyIndex(device);
  const int self = static_cast<int>(::getpid());
  DIR* proc = ::opendir("/proc");
  if (!proc) return std::nullopt;
  std::optional<PortHolder> holder;
  while (const dirent* entry = ::readdir(proc)) {
    if (!isNumber(entry->d_name)) continue;
    const int pid = std::atoi(entry->d_name);
    if (pid == self) continue;
    const std::string procDir = std::string("/proc/") + entry->d_name;
    if (!holdsDevice(procDir, device)) continue;
    // Index is -1 for a real serial port, which skips this test. For a pty, a process with both
    // ends open is passed over and the search goes on.
    if (index >= 0 && holdsPtyMaster(procDir, index)) continue;
    holder = PortHolder{pid, programOf(pid), {}};
    break;
  }
  ::closedir(proc);
  return holder;
}

// HDB lock files hold the process id as text, old ones as a binary int.
int lockFilePid(const std::string& contents) {
  // Four bytes can also be text: "1234" and "123\n" are caught by their last byte. The bytes D2 04
  // 00 00 are taken as binary and give 1234 on a little-endian machine.
  if (contents.size() == sizeof(int32_t) &&
      !std::isdigit(static_cast<unsigned char>(contents.back())) && contents.back() != '\n') {
    int32_t pid = 0;
    std::memcpy(&pid, contents.data(), sizeof pid);
    return pid;
  }
  const char* text = contents.c_str();
  while (*text == ' ' || *text == '\t') ++text;
  char* end = nullptr;
  const long pid = std::strtol(text, &end, 10);
  // 0 stands for no usable id: no digits, a value below 1 or one too large for an int32_t.
  return end != text && pid > 0 && pid <= INT32_MAX ? static_cast<int>(pid) : 0;
}

// Signal 0 delivers nothing and only asks whether the process exists; EPERM means it does but
// belongs to someone else. Pass only ids above 0, since 0 and negative ones address process
// groups.
bool processAlive(int pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

std::optional<PortHolder> findLockFile(const std::string& devicePath,
                                       const std::vector<std::string>& lockFolders) {
  std::vector<std::string> names{lockFileName(devicePath)};
  // A program may have locked the port by a symbolic link or by the real device, so both names are
  // tried. realpath() allocates its result, hence the free(); if it fails, the given name alone is
  // used.
  if (char* real = ::realpath(devicePath.c_str(), nullptr)) {
    const std::string realName = lockFileName(real);
    std::free(real);
    if (realName != names[0]) names.push_back(realName);
  }
  const int self = static_cast<int>(::getpid());
  for (const std::string& folder : lockFolders) {
    for (const std::string& name : names) {
      const std::string path = folder + "/" + name;
      struct stat info {};
      if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) continue;
      const int pid = lockFilePid(readSmallFile(path, 64));
      // An unreadable id is 0 or negative and so never equals our own.
      if (pid == self) continue;
      // A lock file we cannot read a process from is taken as held: the
      // cause line names it, so the user can remove it.
      if (pid > 0 && !processAlive(pid)) continue;  // stale
      return PortHolder{pid, pid > 0 ? programOf(pid) : std::string(), path};
    }
  }
  return std::nullopt;
}

}  // namespace

std::vector<std::string> defaultLockFolders() { return {"/run/lock", "/var/lock"}; }

std::string lockFileName(const std::string& devicePath) {
  std::string name = devicePath;
  if (name.compare(0, 5, "/dev/") == 0) {
    name.erase(0, 5);
    for (char& c : name)
      if (c == '/') c = '_';
  } else {
    const size_t slash = name.rfind('/');
    // Outside /dev only the last part counts: "/tmp/ttyV0" gives "LCK..ttyV0".
    if (slash != std::string::npos) name.erase(0, slash + 1);
  }
  return "LCK.." + name;
}

std::optional<PortHolder> findPortHolder(const std::string& devicePath,
                                         const std::vector<std::string>& lockFolders) {
  struct stat info {};
  if (::stat(devicePath.c_str(), &info) == 0 && S_ISCHR(info.st_mode)) {
    // An open descriptor is direct proof and goes first; lock files are also the fallback when the
    // path is missing or no character device.
    if (std::optional<PortHolder> holder = findOpenDescriptor(info.st_rdev)) return holder;
  }
  return findLockFile(devicePath, lockFolders);
}

Message portHeldText(const std::string& devicePath, const std::optional<PortHolder>& holder) {
  if (!holder) return portInUseText(devicePath);
  const auto text = portText;
  const std::string pid = std::to_string(holder->pid);
  const bool named = holder->pid > 0, locked = !holder->lockFile.empty();
  // With process 812, a lock file and the program "term" the cause reads "term, process 812, lock
  // file ..."; a lock file without a readable id is named alone.
  Message how = named && locked ? text(QUILL_TRANSLATE_NOOP("SerialPort", "process %1, lock file %2")).arg(pid).arg(holder->lockFile)
                : named         ? text(QUILL_TRANSLATE_NOOP("SerialPort", "process %1")).arg(pid)
                : locked        ? text(QUILL_TRANSLATE_NOOP("SerialPort", "lock file %1")).arg(holder->lockFile)
                                : Message();
  if (holder->program.empty()) return portInUseText(devicePath, how);
  if (how.empty()) return portInUseText(devicePath, Message::verbatim(holder->program));
  return portInUseText(devicePath, text(QUILL_TRANSLATE_NOOP("SerialPort", "%1, %2")).arg(holder->program).arg(how));
}

}  // namespace quill
