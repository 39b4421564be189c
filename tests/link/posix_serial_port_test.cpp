#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/serial.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "pty_peer.h"
#include "real_time_event_host.h"
#include "recording_ui.h"
#include "serial_link.h"
#include "serial_port_posix.h"
#include "temp_folder.h"
#include "test_files.h"
#include "traced_serial_port.h"

namespace quilltest {
namespace {

using namespace quill;

// Waits at most timeoutMs for the descriptor to report something. A timeout (0) and a failed poll
// (-1) both give false, so the tests can assert on it before a read that would otherwise block.
bool readable(int fd, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, timeoutMs) == 1;
}

TEST(PosixSerialPort, RawLineBothWays) {
  PtyPeer peer;
  PosixSerialPort port;
  ASSERT_TRUE(port.open(peer.devicePath())) << port.lastError().english();
  const ConfigureResult result = port.configure(115200);
  EXPECT_TRUE(result.stateRead);
  EXPECT_TRUE(result.stateSet);  // no modem lines on a pty: still no fault

  // The settings are read back from the kernel through the port's own descriptor, so the checks
  // see what the terminal accepted rather than what was asked for.
  termios t{};
  ASSERT_EQ(::tcgetattr(port.fd(), &t), 0);
  EXPECT_EQ(t.c_cflag & CSIZE, static_cast<tcflag_t>(CS8));
  EXPECT_EQ(t.c_cflag & (PARENB | CSTOPB | CRTSCTS), 0u);
  EXPECT_EQ(t.c_cflag & (CLOCAL | CREAD), static_cast<tcflag_t>(CLOCAL | CREAD));
  EXPECT_EQ(t.c_iflag & (IXON | IXOFF | ICRNL), 0u);
  EXPECT_EQ(t.c_lflag & (ICANON | ECHO | ISIG), 0u);
  EXPECT_EQ(t.c_oflag & OPOST, 0u);
  EXPECT_EQ(::cfgetospeed(&t), static_cast<speed_t>(B115200));

  const std::string out = "+++TERMX\r\n\x00\xff";
  ASSERT_TRUE(port.write(reinterpret_cast<const uint8_t*>(out.data()), out.size()));
  ASSERT_TRUE(readable(peer.masterFd(), 2000));
  char got[64] = {};
  ASSERT_EQ(::read(peer.masterFd(), got, sizeof got), static_cast<ssize_t>(out.size()));
  EXPECT_EQ(std::string(got, out.size()), out);

  // Starting at 99 proves that the call itself stores the 0; a variable already at 0 would pass
  // even if it were left untouched.
  size_t waiting = 99;
  ASSERT_TRUE(port.bytesWaiting(waiting));
  EXPECT_EQ(waiting, 0u);
  uint8_t none[4];
  size_t count = 99;
  ASSERT_TRUE(port.read(none, sizeof none, count));  // never blocks
  EXPECT_EQ(count, 0u);

  // Both control bytes would be changed by a terminal in its usual mode: CR would become a
  // newline, and 0x15 (Ctrl-U) would erase the line. Getting the same three bytes back shows that
  // input is raw.
  ASSERT_EQ(::write(peer.masterFd(), "C\r\x15", 3), 3);
  ASSERT_TRUE(readable(port.fd(), 2000));
  ASSERT_TRUE(port.bytesWaiting(waiting));
  uint8_t in[8] = {};
  ASSERT_TRUE(port.read(in, waiting, count));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(in), count), "C\r\x15");
  EXPECT_TRUE(port.drain());
}

TEST(PosixSerialPort, SecondOpenIsRefusedWhileTheFirstHoldsTheDevice) {
  PtyPeer peer;
  PosixSerialPort first, second;
  ASSERT_TRUE(first.open(peer.devicePath()));
  // Both ports live in one process, so the refusal has to work between two objects and not just
  // between two programs.
  EXPECT_FALSE(second.open(peer.devicePath()));
  EXPECT_EQ(second.openError(), OpenError::InUse);
  EXPECT_EQ(second.lastError().english(), peer.devicePath() + " is in use by another program.");
  // Closing must release whatever keeps others out, or the second port could not open the same
  // path straight afterwards.
  first.close();
  EXPECT_TRUE(second.open(peer.devicePath())) << second.lastError().english();
}

TEST(PosixSerialPort, MissingDevice) {
  PosixSerialPort port;
  EXPECT_FALSE(port.open("/dev/quill-no-such-tty"));
  EXPECT_EQ(port.openError(), OpenError::NoSuchDevice);
  EXPECT_EQ(port.lastError().english(), "There is no device /dev/quill-no-such-tty.");
}

// A driver with the serial settings ioctls, in front of a real pty: it
// records every call and keeps the flags the port sets.
struct RecordingSerialDriver {
  struct Call {
    unsigned long request;
    int flags;  // what the call read or wrote; -1 when it failed
    bool operator==(const Call& o) const { return request == o.request && flags == o.flags; }
  };
  // The flags the pretend device currently holds. A successful TIOCSSERIAL replaces them, so after
  // a close they show the state the device was left in.
  int flags = 0;
  // Zero lets the call succeed; another value makes the matching request fail with that errno.
  int getErrno = 0;
  int setErrno = 0;
  std::vector<Call> calls;
  // The descriptor of each call, in order, kept apart from calls so that the expected sequences
  // need not know its number.
  std::vector<int> fds;

  // The returned function captures this, and the port calls it again while closing, also from its
  // destructor. The driver must therefore outlive the port, which is why the tests declare it
  // first.
  PosixSerialPort::SerialInfoIoctl ioctl() {
    return [this](int fd, unsigned long request, void* arg) {
      fds.push_back(fd);
      auto* info = static_cast<serial_struct*>(arg);
      const int err = request == TIOCGSERIAL ? getErrno : setErrno;
      if (request == TIOCGSERIAL && !err) info->flags = flags;
      // Recorded before the failure branch, so a refused call still appears in the sequence, with
      // -1 for its flags.
      calls.push_back({request, err ? -1 : info->flags});
      if (err) {
        // Follows the convention of the real ioctl: the cause in errno and -1 as the result.
        errno = err;
        return -1;
      }
      if (request == TIOCSSERIAL) flags = info->flags;
      return 0;
    };
  }
};

using Call = RecordingSerialDriver::Call;
constexpr int kOther = ASYNC_SKIP_TEST;  // a flag the port must leave alone
constexpr int kLow = ASYNC_LOW_LATENCY;

TEST(PosixSerialPort, LowLatencyIsAskedForAtOpenAndGivenBackAtClose) {
  struct Case {
    const char* name;
    int flags, getErrno, setErrno;
    LowLatency mode;
    // The sequences expected while opening and while closing, compared in full, so an extra or
    // missing call fails the case too.
    std::vector<Call> atOpen, atClose;
    int flagsAfter;
  };
  // In the first case the close reads the flags again before writing them, and takes out only the
  // low latency bit: kOther | kLow goes back to kOther. In the other three cases the port changed
  // nothing, so its close makes no calls at all.
  const std::vector<Case> cases = {
      {"off: switched on, then off again", kOther, 0, 0, LowLatency::SwitchedOn,
       {{TIOCGSERIAL, kOther}, {TIOCSSERIAL, kOther | kLow}},
       {{TIOCGSERIAL, kOther | kLow}, {TIOCSSERIAL, kOther}}, kOther},
      {"already on: left on", kOther | kLow, 0, 0, LowLatency::AlreadyOn, {{TIOCGSERIAL, kOther | kLow}}, {},
       kOther | kLow},
      {"refused", kOther, 0, EPERM, LowLatency::Refused, {{TIOCGSERIAL, kOther}, {TIOCSSERIAL, -1}}, {}, kOther},
      {"no such ioctl", kOther, ENOTTY, 0, LowLatency::Unsupported, {{TIOCGSERIAL, -1}}, {}, kOther},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PtyPeer peer;
    RecordingSerialDriver driver;
    driver.flags = c.flags;
    driver.getErrno = c.getErrno;
    driver.setErrno = c.setErrno;
    PosixSerialPort port(defaultLockFolders(), driver.ioctl());
    ASSERT_TRUE(port.open(peer.devicePath())) << port.lastError().english();
    EXPECT_EQ(port.lastError().english(), "");  // the outcome is no failure of the open
    EXPECT_EQ(port.lowLatency(), c.mode);
    EXPECT_EQ(driver.calls, c.atOpen);
    // Noted while the port is open, since the calls made during close are checked against it
    // afterwards.
    const int fd = port.fd();
    // Drops the calls of the open, so that what follows holds those of the close alone.
    driver.calls.clear();
    port.close();
    EXPECT_EQ(driver.calls, c.atClose);
    EXPECT_EQ(driver.flags, c.flagsAfter);
    EXPECT_EQ(port.lowLatency(), LowLatency::Unsupported);
    for (int used : driver.fds) EXPECT_EQ(used, fd);
  }
}

TEST(PosixSerialPort, AReopenAndTheDestructorGiveLowLatencyBack) {
  PtyPeer first, second;
  RecordingSerialDriver driver;  // one driver behind both devices
  {
    PosixSerialPort port(defaultLockFolders(), driver.ioctl());
    ASSERT_TRUE(port.open(first.devicePath()));
    // Opening a port that is already open closes the first device before the second is set up, and
    // that close has to give the mode back as well.
    ASSERT_TRUE(port.open(second.devicePath()));
    EXPECT_EQ(port.lowLatency(), LowLatency::SwitchedOn);
  }
  // Two rounds of four calls: read 0, write kLow at the open, then read kLow, write 0 at the
  // close. The first round ends with the second open, the last with the destructor at the end of
  // the block. The shared driver makes the order across both devices visible.
  EXPECT_EQ(driver.calls, (std::vector<Call>{{TIOCGSERIAL, 0},
                                             {TIOCSSERIAL, kLow},
                                             {TIOCGSERIAL, kLow},
                                             {TIOCSSERIAL, 0},
                                             {TIOCGSERIAL, 0},
                                             {TIOCSSERIAL, kLow},
                                             {TIOCGSERIAL, kLow},
                                             {TIOCSSERIAL, 0}}));
  EXPECT_EQ(driver.flags, 0);
}

TEST(PosixSerialPort, TheTraceSaysWhatTheOpenGotOfLowLatency) {
  struct Case {
    int flags, setErrno;
    LowLatency mode;
    std::string line;
  };
  for (const Case& c : {Case{0, 0, LowLatency::SwitchedOn, "low latency: switched on until close"},
                        Case{kLow, 0, LowLatency::AlreadyOn, "low latency: already on"},
                        Case{0, EPERM, LowLatency::Refused, "low latency: refused by the driver"}}) {
    SCOPED_TRACE(c.line);
    PtyPeer peer;
    RecordingSerialDriver driver;
    driver.flags = c.flags;
    driver.setErrno = c.setErrno;
    TempFolder dir{"quill-trace"};
    const std::string path = dir.file("trace.txt");
    {
      // The clock always returns 0, so both lines start with the fixed time 0.000 and can be
      // compared as text.
      SerialTrace trace(std::fopen(path.c_str(), "w"), true, [] { return int64_t{0}; });
      // The traced port refers to the trace and is declared after it, so it is destroyed first and
      // can still write while it closes.
      TracedSerialPort port(std::make_unique<PosixSerialPort>(defaultLockFolders(), driver.ioctl()), trace);
      ASSERT_TRUE(port.open(peer.devicePath()));
      EXPECT_EQ(port.lowLatency(), c.mode);
      // Traced, the link still wakes on input rather than on its poller's tick.
      EXPECT_GE(port.inputDescriptor(), 0);
    }
    // Read only after the block has ended, when port and trace are both gone and the text is no
    // longer being written.
    const std::string text = readFile(path);
    // One search for both lines together also proves that the low latency line comes directly
    // after the line of the open.
    EXPECT_NE(text.find("     0.000 open " + peer.devicePath() + ": ok\n     0.000 " + c.line + "\n"),
              std::string::npos)
        << text;
  }
}

// Reads the settings through a short-lived descriptor of its own, which also works while a port
// has the device open. O_NOCTTY keeps the pty from becoming the controlling terminal of the test
// process.
termios slaveSettings(const std::string& path) {
  termios t{};
  const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  EXPECT_GE(fd, 0);
  EXPECT_EQ(::tcgetattr(fd, &t), 0);
  ::close(fd);
  return t;
}

// Compares field by field rather than the whole struct, whose padding could differ. The control
// characters are taken as NCCS raw bytes, zeros included.
void expectSameSettings(const termios& after, const termios& before) {
  EXPECT_EQ(after.c_iflag, before.c_iflag);
  EXPECT_EQ(after.c_oflag, before.c_oflag);
  EXPECT_EQ(after.c_cflag, before.c_cflag);
  EXPECT_EQ(after.c_lflag, before.c_lflag);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(after.c_cc), NCCS),
            std::string(reinterpret_cast<const char*>(before.c_cc), NCCS));
}

TEST(PosixSerialPort, APseudoTerminalHasNoLowLatencyModeAndKeepsItsSettings) {
  PtyPeer peer;
  const termios before = slaveSettings(peer.devicePath());
  PosixSerialPort port;
  ASSERT_TRUE(port.open(peer.devicePath())) << port.lastError().english();
  EXPECT_EQ(port.lowLatency(), LowLatency::Unsupported);
  EXPECT_EQ(port.lastError().english(), "");
  port.close();
  expectSameSettings(slaveSettings(peer.devicePath()), before);
}

TEST(SerialLinkOnPty, FarEndGoingAwayIsALostConnection) {
  PtyPeer peer;
  RealTimeEventHost host;
  RecordingUi ui;
  SerialLink link(host, ui);
  link.OpenPort(peer.devicePath());
  ASSERT_TRUE(link.isOpen()) << (ui.boxes.empty() ? "" : ui.boxes[0].text);
  ASSERT_EQ(::write(peer.masterFd(), "Wel", 3), 3);
  // Pause keeps handling events while it waits, so the three bytes are already in the buffer when
  // the far end hangs up.
  link.Pause(100);
  EXPECT_EQ(link.fillCount(), 3u);
  peer.hangUp();
  // The hang-up should end this wait long before its ten seconds, because the missing text can no
  // longer arrive.
  EXPECT_FALSE(link.WaitForText("come", 10000));
  EXPECT_TRUE(link.portLost());
  EXPECT_FALSE(link.isOpen());
  ASSERT_EQ(ui.boxes.size(), 1u);
  // Searching backwards from position 0 tests for a prefix. The reason after the colon is left
  // open because its wording comes from below the link.
  EXPECT_EQ(ui.boxes[0].text.rfind("ERROR, Lost the connection on '" + peer.devicePath() + "': ", 0), 0u)
      << ui.boxes[0].text;
}

// A real-time host that cannot wait on descriptors: the link sees input
// only on its ticks.
class TickOnlyHost : public RealTimeEventHost {
 public:
  std::unique_ptr<InputWatch> createInputWatch() override { return nullptr; }
};

TEST(SerialLinkOnPty, AnAckAnsweredAtOnceIsReadBeforeTheNextTick) {
  PtyPeer peer;
  RealTimeEventHost host;
  RecordingUi ui;
  SerialLink link(host, ui);
  link.OpenPort(peer.devicePath());
  ASSERT_TRUE(link.isOpen());
  // Three rounds in strict turn: each ack has to be seen before the next send. The host here can
  // wait on descriptors, so the link need not depend on its ticks.
  EXPECT_EQ(ackRoundsOnPty(link, peer), (std::vector<std::string>{"send", "ack", "send", "ack", "send", "ack"}));
}

// A device named as the port by mistake (a console) gets its own settings
// back: not left raw at our rate.
TEST(PosixSerialPort, TheLineSettingsAreGivenBackAtClose) {
  PtyPeer peer;
  termios cooked = slaveSettings(peer.devicePath());
  // Canonical mode, echo and 9600 baud all differ from what the port sets. Without that difference
  // the comparison at the end would pass even if nothing had been given back.
  cooked.c_lflag |= ICANON | ECHO;
  ::cfsetispeed(&cooked, B9600);
  ::cfsetospeed(&cooked, B9600);
  {
    const int fd = ::open(peer.devicePath().c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::tcsetattr(fd, TCSANOW, &cooked), 0);
    ::close(fd);
  }
  // Read back instead of using cooked, because the terminal may adjust what it is given; the port
  // has to restore what was really in force.
  const termios before = slaveSettings(peer.devicePath());
  PosixSerialPort port;
  ASSERT_TRUE(port.open(peer.devicePath())) << port.lastError().english();
  port.configure(115200);
  EXPECT_EQ(slaveSettings(peer.devicePath()).c_lflag & ICANON, 0u);  // ours while open
  port.close();
  const termios after = slaveSettings(peer.devicePath());
  expectSameSettings(after, before);
  EXPECT_EQ(::cfgetospeed(&after), static_cast<speed_t>(B9600));
}

TEST(SerialLinkOnPty, AFloodClosesThePortHoweverManyReadsItTakes) {
  // With a watch the flood is spread over many small reads, on ticks it gathers between them. The
  // limit has to hold in both cases.
  for (bool watched : {true, false}) {
    SCOPED_TRACE(watched ? "woken by input" : "on ticks only");
    PtyPeer peer;
    RealTimeEventHost realTime;
    TickOnlyHost tickOnly;
    EventHost& host = watched ? static_cast<EventHost&>(realTime) : tickOnly;
    RecordingUi ui;
    SerialLink link(host, ui);
    link.OpenPort(peer.devicePath());
    ASSERT_TRUE(link.isOpen());
    std::atomic<bool> stop{false};
    // Never blocked in a write once the link has stopped reading.
    ::fcntl(peer.masterFd(), F_SETFL, ::fcntl(peer.masterFd(), F_GETFL) | O_NONBLOCK);
    // Writes from a second thread, because the wait below occupies this one. The poll of 10 ms
    // limits how long the thread takes to notice stop, and a write that fails is simply tried
    // again.
    std::thread flood([&] {
      const std::string chunk(4096, 'x');
      while (!stop) {
        pollfd p{peer.masterFd(), POLLOUT, 0};
        if (::poll(&p, 1, 10) == 1) (void)!::write(peer.masterFd(), chunk.data(), chunk.size());
      }
    });
    EXPECT_FALSE(link.WaitForText("never", 10000));
    // Stopped and joined before the assertions that can leave the test early: destroying a thread
    // that is still joinable would end the whole program.
    stop = true;
    flood.join();
    EXPECT_TRUE(link.portLost());
    ASSERT_EQ(ui.boxes.size(), 1u);
    // The prefix stops at the bracket, since the number of bytes read before the limit is hit
    // depends on timing.
    EXPECT_EQ(ui.boxes[0].text.rfind("ERROR, Too much data arrived at once on '" + peer.devicePath() + "' (", 0), 0u)
        << ui.boxes[0].text;
  }
}

}  // namespace
}  // namespace quilltest
