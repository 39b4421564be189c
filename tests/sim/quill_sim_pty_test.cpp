// quill-sim as a real child process on a pseudo-terminal; lrzsz's sx is the
// XMODEM sender, run with the pty as its standard input and output.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>
#include <filesystem>

#include "child_process.h"
#include "meter_model_driver.h"
#include "xmodem_blocks.h"

namespace quilltest {
namespace {

using namespace quill;
using namespace quill::sim;
using Clock = std::chrono::steady_clock;

// Reads what is there within timeoutMs; -1 on end of file or error.
int ReadSome(int fd, std::string* into, int timeoutMs) {
  pollfd p{fd, POLLIN, 0};
  if (poll(&p, 1, timeoutMs) <= 0) return 0;
  char buf[4096];
  const ssize_t n = read(fd, buf, sizeof buf);
  if (n <= 0) return -1;
  into->append(buf, static_cast<size_t>(n));
  return static_cast<int>(n);
}

// Everything read until `needle` has come (inclusive of what followed it in the same read).
std::string ReadUntil(int fd, const std::string& needle, int timeoutMs = 10000) {
  std::string got;
  const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (got.find(needle) == std::string::npos && Clock::now() < end)
    if (ReadSome(fd, &got, 50) < 0) break;
  return got;
}

std::string ReadExactly(int fd, size_t n, int timeoutMs = 10000) {
  std::string got;
  const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  while (got.size() < n && Clock::now() < end) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    char c;
    if (read(fd, &c, 1) != 1) break;
    got.push_back(c);
  }
  return got;
}

void WriteAll(int fd, const std::string& bytes) {
  size_t at = 0;
  while (at < bytes.size()) {
    const ssize_t n = write(fd, bytes.data() + at, bytes.size() - at);
    if (n > 0) {
      at += static_cast<size_t>(n);
    } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
      FAIL() << "write: " << strerror(errno);
    } else {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
  }
}

// Exit status, or -1 after timeoutMs (the child is killed). Keeps draining
// drainFd meanwhile so that nothing the child waits to see read stays queued.
int WaitExit(pid_t pid, int timeoutMs, int drainFd = -1) {
  if (drainFd < 0) return waitProgram(pid, timeoutMs);
  const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::string ignored;
    ReadSome(drainFd, &ignored, 10);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A running quill-sim and the editor's end of its line.
struct Sim {
  explicit Sim(std::vector<std::string> options) {
    int out[2];
    if (pipe2(out, O_CLOEXEC) != 0) return;
    options.insert(options.begin(), QUILL_SIM_PATH);
    pid = spawnProgram(options, {ChildFd::copyOf(1, out[1])});
    close(out[1]);
    const std::string line = ReadUntil(out[0], "\n", 5000);
    close(out[0]);
    if (line.empty() || line.back() != '\n') return;
    device = line.substr(0, line.size() - 1);
  }
  ~Sim() {
    if (port >= 0) close(port);
    if (pid > 0 && waitpid(pid, nullptr, WNOHANG) == 0) {
      kill(pid, SIGTERM);
      WaitExit(pid, 5000);
    }
  }
  // Opens the line as the editor would: raw, set at once so nothing is flushed.
  bool open(const std::string& path) {
    port = ::open(path.c_str(), O_RDWR | O_NOCTTY);
    if (port < 0) return false;
    termios t{};
    tcgetattr(port, &t);
    cfmakeraw(&t);
    return tcsetattr(port, TCSANOW, &t) == 0;
  }
  int exitStatus(int timeoutMs = 10000) {
    const int s = WaitExit(pid, timeoutMs, port);
    pid = -1;
    return s;
  }

  pid_t pid = -1;
  std::string device;
  int port = -1;
};

// lrzsz's sx sending `file` over the line `device`; its exit status.
int RunSx(const std::string& device, const std::string& file) {
  pid_t pid = spawnProgram({"sx", "-q", "-b", file},
                           {ChildFd::open(0, device, O_RDWR | O_NOCTTY), ChildFd::copyOf(1, 0),
                            ChildFd::open(2, "/dev/null", O_WRONLY)});
  return waitProgram(pid, 60000);
}

struct SxCase {
  const char* name;
  bool checksum;
  size_t length;
  int cancelAfterBlocks;  // -1: none
};

class SimWithSx : public ::testing::TestWithParam<SxCase> {};

// The editor's upload against the program: escape, rx with sx, CR, sync, reboot.
TEST_P(SimWithSx, ReceivesIntoTheFlashFolder) {
  const SxCase c = GetParam();
  TempFolder dir{"quill-sim-test"};
  const std::string data = [&] {
    const auto v = Pattern(c.length);
    return std::string(v.begin(), v.end());
  }();
  const std::string source = dir.file("source.bin");
  writeFile(source, data);
  std::filesystem::create_directory(dir.file("flash"));
  const std::string link = dir.file("ttyQUILL");
  std::vector<std::string> options = {"--link", link, "--flash", dir.file("flash"),
                                      "--reboot-ms", "50", "--rx-retry-ms", "500",
                                      "--exit-after-welcome"};
  if (c.checksum) options.push_back("--nak-mode");
  if (c.cancelAfterBlocks >= 0) {
    options.push_back("--cancel-after-blocks");
    options.push_back(std::to_string(c.cancelAfterBlocks));
  }
  Sim sim(options);
  ASSERT_FALSE(sim.device.empty());
  EXPECT_EQ(std::filesystem::read_symlink(link), sim.device);
  ASSERT_TRUE(sim.open(link));

  WriteAll(sim.port, meter::kShellEscape);
  ASSERT_NE(ReadUntil(sim.port, kPrompt).find(kPrompt), std::string::npos);
  WriteAll(sim.port, "rx /flash/data.bin\r");
  // Take the echo only; the receiver's start byte stays on the line for sx.
  EXPECT_EQ(ReadExactly(sim.port, 20), "rx /flash/data.bin\r\n");

  const int sx = RunSx(link, source);
  WriteAll(sim.port, "\r");
  EXPECT_NE(ReadUntil(sim.port, kPrompt).find(kPrompt), std::string::npos);
  WriteAll(sim.port, "sync\r");
  EXPECT_NE(ReadUntil(sim.port, "sync\r\n" + kPrompt).find(kPrompt), std::string::npos);
  WriteAll(sim.port, "reboot\r");
  EXPECT_NE(ReadUntil(sim.port, "Welcome").find("Welcome"), std::string::npos);
  EXPECT_EQ(sim.exitStatus(), 0);
  EXPECT_FALSE(std::filesystem::is_symlink(link));

  const auto got = std::filesystem::path(dir.file("flash/data.bin"));
  if (c.cancelAfterBlocks >= 0) {
    EXPECT_NE(sx, 0);
    EXPECT_FALSE(std::filesystem::exists(got));
  } else {
    EXPECT_EQ(sx, 0);
    const auto bytes = readFileBytes(got);
    EXPECT_EQ(bytes, Padded(std::vector<uint8_t>(data.begin(), data.end())));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SimWithSx,
    ::testing::Values(SxCase{"Crc", false, 1000, -1}, SxCase{"Checksum", true, 1024, -1},
                      SxCase{"CrcLong", false, 40000, -1}, SxCase{"Cancelled", false, 1000, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimProgram, LoaderTakesTheImageAndGreets) {
  TempFolder dir{"quill-sim-test"};
  Sim sim({"--loader", "--flash", dir.path(), "--image-size", "10000", "--flashing-ms",
           "50", "--exit-after-welcome"});
  ASSERT_TRUE(sim.open(sim.device));
  // Said again for a port opened after power-on, until the start byte comes.
  EXPECT_NE(ReadUntil(sim.port, "Flash?").find("Flash?"), std::string::npos);
  EXPECT_NE(ReadUntil(sim.port, "Flash?").find("Flash?"), std::string::npos);
  const auto image = Pattern(10000);
  WriteAll(sim.port, std::string(1, static_cast<char>(meter::kLoaderStartByte)) +
                         std::string(image.begin(), image.end()));
  const std::string said = ReadUntil(sim.port, "Welcome");
  EXPECT_NE(said.find("Welcome"), std::string::npos);
  EXPECT_EQ(std::count(said.begin(), said.end(), '+'), 9);
  EXPECT_EQ(sim.exitStatus(), 0);
  EXPECT_EQ(readFileBytes(dir.file("firmware.bin")), image);
}

// More than the pty holds at once, and paced at line speed: all of it arrives.
TEST(SimProgram, DeliversAFloodWholeAndInOrder) {
  for (const auto& [bytes, pace] : {std::pair{200000, false}, std::pair{3000, true}}) {
    SCOPED_TRACE(bytes);
    std::vector<std::string> options = {"--flood", std::to_string(bytes), "--seed", "5"};
    if (pace) options.push_back("--baud-pace");
    Sim sim(options);
    ASSERT_TRUE(sim.open(sim.device));
    WriteAll(sim.port, meter::kShellEscape);
    const std::string said = ReadUntil(sim.port, kPrompt, 20000);
    ASSERT_EQ(said.size(), bytes + kPrompt.size());
    MeterOptions o;
    o.floodBytes = bytes;
    o.seed = 5;
    Driver d(o);
    EXPECT_EQ(said, d.enterShell());
  }
}

TEST(SimProgram, EndsCleanlyOnSigtermAndRemovesItsLink) {
  TempFolder dir{"quill-sim-test"};
  const std::string link = dir.file("tty");
  Sim sim({"--link", link, "--silent"});
  ASSERT_FALSE(sim.device.empty());
  ASSERT_TRUE(std::filesystem::is_symlink(link));
  ASSERT_TRUE(sim.open(link));
  WriteAll(sim.port, meter::kShellEscape);
  kill(sim.pid, SIGTERM);
  EXPECT_EQ(sim.exitStatus(), 0);
  EXPECT_FALSE(std::filesystem::is_symlink(link));
}

TEST(SimProgram, RefusesToReplaceAFileWithItsLink) {
  TempFolder dir{"quill-sim-test"};
  const std::string file = dir.file("not-a-link");
  writeFile(file, "keep");
  Sim sim({"--link", file});
  EXPECT_TRUE(sim.device.empty());
  EXPECT_EQ(sim.exitStatus(), 1);
  EXPECT_EQ(readFileBytes(file), Bytes("keep"));
}

}  // namespace
}  // namespace quilltest
