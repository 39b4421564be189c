// quill-sim as a real child process on a pseudo-terminal; lrzsz's sx is the
// XMODEM sender, run with the pty as its standard input and output.
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "meter_model_driver.h"
#include "xmodem_blocks.h"

extern char** environ;

namespace quill::sim {
namespace {

using namespace test;
using Clock = std::chrono::steady_clock;

pid_t Spawn(const std::vector<std::string>& args, posix_spawn_file_actions_t* actions) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, argv[0], actions, nullptr, argv.data(), environ) != 0) return -1;
  return pid;
}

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
  const auto end = Clock::now() + std::chrono::milliseconds(timeoutMs);
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > end) {
      kill(pid, SIGKILL);
      waitpid(pid, &status, 0);
      return -1;
    }
    std::string ignored;
    if (drainFd >= 0) ReadSome(drainFd, &ignored, 10);
    else std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// A running quill-sim and the editor's end of its line.
struct Sim {
  explicit Sim(std::vector<std::string> options) {
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    options.insert(options.begin(), QUILL_SIM_PATH);
    pid = Spawn(options, &actions);
    posix_spawn_file_actions_destroy(&actions);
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
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, device.c_str(), O_RDWR | O_NOCTTY, 0);
  posix_spawn_file_actions_adddup2(&actions, 0, 1);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  const pid_t pid = Spawn({"sx", "-q", "-b", file}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  if (pid < 0) return -2;
  return WaitExit(pid, 60000);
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
  TempDir dir;
  const std::string data = [&] {
    const auto v = Pattern(c.length);
    return std::string(v.begin(), v.end());
  }();
  const std::string source = (dir.path / "source.bin").string();
  {
    std::ofstream(source, std::ios::binary) << data;
  }
  std::filesystem::create_directory(dir.path / "flash");
  const std::string link = (dir.path / "ttyQUILL").string();
  std::vector<std::string> options = {"--link", link, "--flash", (dir.path / "flash").string(),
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

  const auto got = dir.path / "flash" / "data.bin";
  if (c.cancelAfterBlocks >= 0) {
    EXPECT_NE(sx, 0);
    EXPECT_FALSE(std::filesystem::exists(got));
  } else {
    EXPECT_EQ(sx, 0);
    const auto bytes = ReadFile(got);
    EXPECT_EQ(bytes, Padded(std::vector<uint8_t>(data.begin(), data.end())));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Modes, SimWithSx,
    ::testing::Values(SxCase{"Crc", false, 1000, -1}, SxCase{"Checksum", true, 1024, -1},
                      SxCase{"CrcLong", false, 40000, -1}, SxCase{"Cancelled", false, 1000, 2}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SimProgram, LoaderTakesTheImageAndGreets) {
  TempDir dir;
  Sim sim({"--loader", "--flash", dir.path.string(), "--image-size", "10000", "--flashing-ms",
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
  EXPECT_EQ(ReadFile(dir.path / "firmware.bin"), image);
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
  TempDir dir;
  const std::string link = (dir.path / "tty").string();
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
  TempDir dir;
  const auto file = dir.path / "not-a-link";
  std::ofstream(file) << "keep";
  Sim sim({"--link", file.string()});
  EXPECT_TRUE(sim.device.empty());
  EXPECT_EQ(sim.exitStatus(), 1);
  EXPECT_EQ(ReadFile(file), Bytes("keep"));
}

}  // namespace
}  // namespace quill::sim
