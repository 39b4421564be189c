// Another program on the port, as real child processes on a real pty: one
// that opens the device without any lock, and lock files in a folder of the
// test's own (never the system's lock folder).
#include "port_holders.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "pty_peer.h"
#include "serial_port_posix.h"
#include "temp_folder.h"
#include "test_files.h"

namespace quilltest {
namespace {

using namespace quill;

// `sleep 30` as a real child; with a device it holds it open on descriptor 3,
// taking no lock of any kind.
class Holder {
 public:
  explicit Holder(const std::string& device = "") {
    std::vector<ChildFd> fds;
    if (!device.empty()) fds.push_back(ChildFd::open(3, device, O_RDWR | O_NOCTTY));
    pid_ = spawnProgram({"sleep", "30"}, fds);
    // The child opens the device after the spawn returns: wait until it has.
    struct stat want {};
    if (!device.empty() && ::stat(device.c_str(), &want) == 0) {
      const std::string fd3 = "/proc/" + std::to_string(pid_) + "/fd/3";
      struct stat got {};
      for (int i = 0; i < 2000 && !(::stat(fd3.c_str(), &got) == 0 && got.st_rdev == want.st_rdev); ++i)
        ::usleep(1000);
    }
  }
  ~Holder() { end(); }
  void end() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    waitProgram(pid_);
  }
  pid_t pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
};

std::string hdbPid(pid_t pid) {
  char text[16];
  std::snprintf(text, sizeof text, "%10d\n", static_cast<int>(pid));
  return text;
}

TEST(PortHolders, LockFileNames) {
  EXPECT_EQ(lockFileName("/dev/ttyUSB0"), "LCK..ttyUSB0");
  EXPECT_EQ(lockFileName("/dev/pts/3"), "LCK..pts_3");
  EXPECT_EQ(lockFileName("/tmp/x/ttyMeter"), "LCK..ttyMeter");
}

// Whatever path the holder or we use for the device, the open is refused and
// the cause line names the holder.
TEST(PortHolders, ProgramWithoutAnyLockHoldsThePort) {
  PtyPeer peer;
  TempFolder locks{"quill-locks"};
  const std::string link = locks.path() + "/meter";
  ASSERT_EQ(::symlink(peer.devicePath().c_str(), link.c_str()), 0);
  struct Case {
    const char* name;
    std::string holderPath, ourPath;
  };
  const Case cases[] = {{"same path", peer.devicePath(), peer.devicePath()},
                        {"we use a symlink", peer.devicePath(), link},
                        {"holder uses a symlink", link, peer.devicePath()}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Holder holder(c.holderPath);
    PosixSerialPort port({locks.path()});
    EXPECT_FALSE(port.open(c.ourPath));
    EXPECT_EQ(port.openError(), OpenError::InUse);
    EXPECT_EQ(port.lastError().english(),
              c.ourPath + " is in use by another program (sleep, process " + std::to_string(holder.pid()) + ").");
    holder.end();
    EXPECT_TRUE(port.open(c.ourPath)) << port.lastError().english();
  }
}

TEST(PortHolders, LiveLockFileHoldsThePortAStaleOneDoesNot) {
  PtyPeer peer;
  TempFolder locks{"quill-locks"};
  const std::string lock = locks.path() + "/" + lockFileName(peer.devicePath());
  Holder live;
  Holder dead;
  const pid_t deadPid = dead.pid();
  dead.end();
  struct Case {
    const char* name;
    std::string contents;
    std::string cause;  // empty: the port opens
  };
  const std::string livePid = std::to_string(live.pid());
  const int32_t binary = live.pid();
  const Case cases[] = {
      {"text pid", hdbPid(live.pid()), " (sleep, process " + livePid + ", lock file " + lock + ")"},
      {"binary pid", std::string(reinterpret_cast<const char*>(&binary), 4),
       " (sleep, process " + livePid + ", lock file " + lock + ")"},
      {"no pid readable", "", " (lock file " + lock + ")"},
      {"stale", hdbPid(deadPid), ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeFile(lock, c.contents);
    PosixSerialPort port({locks.path()});
    if (c.cause.empty()) {
      EXPECT_TRUE(port.open(peer.devicePath())) << port.lastError().english();
    } else {
      EXPECT_FALSE(port.open(peer.devicePath()));
      EXPECT_EQ(port.openError(), OpenError::InUse);
      EXPECT_EQ(port.lastError().english(), peer.devicePath() + " is in use by another program" + c.cause + ".");
    }
  }
  std::filesystem::remove(lock);
  PosixSerialPort port({locks.path()});
  EXPECT_TRUE(port.open(peer.devicePath())) << port.lastError().english();
}

// The process on the master side of a pty is the line's far end (quill-sim
// keeps the slave open as well, so the master never sees a hang-up); it is
// not a program competing for the port.
TEST(PortHolders, FarEndOfAPtyDoesNotCount) {
  int ready[2];
  ASSERT_EQ(::pipe(ready), 0);
  const pid_t far = ::fork();
  ASSERT_GE(far, 0);
  if (far == 0) {
    int master = -1, slave = -1;
    if (::openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) ::_exit(1);
    const char* name = ::ttyname(slave);
    if (::write(ready[1], name, std::strlen(name)) < 0) ::_exit(1);
    ::close(ready[1]);
    ::pause();
    ::_exit(0);
  }
  ::close(ready[1]);
  char name[64] = {};
  ASSERT_GT(::read(ready[0], name, sizeof name - 1), 0);
  ::close(ready[0]);
  TempFolder locks{"quill-locks"};
  PosixSerialPort port({locks.path()});
  EXPECT_TRUE(port.open(name)) << port.lastError().english();
  ::kill(far, SIGKILL);
  ::waitpid(far, nullptr, 0);
}

}  // namespace
}  // namespace quilltest
