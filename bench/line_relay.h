// A serial line of our own for the benchmarks: a pseudo-terminal whose device
// the sender opens, relayed to a far end (a program on a socketpair, or
// another terminal device) by a thread that can pace both directions at a
// line's byte rate. Every byte is logged with the time it was taken from the
// sender or handed to it, so the figures come from what crossed the line.
//
// Paced, the relay also stands for the sender's transmit queue: a byte
// written is "on the line" until its time has come, and waitSent() returns
// only when every byte written so far has left, as a UART driver's drain does.
#pragma once

#include <sys/types.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace quill::bench {

class LineRelay {
 public:
  using Clock = std::chrono::steady_clock;
  struct Byte {
    Clock::time_point at;
    bool fromSender;
    uint8_t value;
  };

  // 0 bytes per second: as fast as the pty and the far end go.
  explicit LineRelay(double bytesPerSecond, bool logBytes = true);
  ~LineRelay();
  LineRelay(const LineRelay&) = delete;
  LineRelay& operator=(const LineRelay&) = delete;

  const std::string& devicePath() const { return devicePath_; }

  // Stands for a USB serial adapter in front of the sender: what comes in
  // from the line reaches the host only when `timer` has passed since the
  // first byte it holds, or when `packet` bytes have gathered. Call before
  // the far end starts; zero (the default) hands every byte on at once.
  void holdReplies(Clock::duration timer, size_t packet = 62);

  // Far end: `argv` on a socketpair. With `echoCommand`, the far end first
  // echoes the sender's bytes up to the first CR (a shell's echo of the
  // command) and only then starts the program.
  void runProgram(std::vector<std::string> argv, bool echoCommand);
  // Far end: another terminal device (a simulator's pty).
  bool connectDevice(const std::string& path);
  // Starts `argv` with our device as its standard input and output (a
  // sending program to compare with); returns its process id.
  pid_t runOnDevice(const std::vector<std::string>& argv);
  // Exit status of the relayed program, -1 (and killed) after `timeoutMs`.
  int waitProgram(int timeoutMs);
  // Exit status of a program runOnDevice started, -1 (and killed) after `timeoutMs`.
  int waitOnDevice(pid_t pid, int timeoutMs);

  // Blocks until `written` bytes from the sender (all it has written, as
  // its port counts them) have crossed the line.
  void waitSent(uint64_t written);
  std::vector<Byte> log() const;

 private:
  struct Direction {
    std::deque<std::pair<Clock::time_point, uint8_t>> queue;  // bytes on the line, due times
    Clock::time_point lineFree{};
    // The adapter's hold on what it received: since when, and how many.
    Clock::time_point heldSince{};
    size_t held = 0;
  };
  void relay();
  void take(Direction& d, const uint8_t* bytes, size_t n, Clock::time_point now, bool fromSender);
  bool deliver(Direction& d, int fd, Clock::time_point now, bool fromSender);
  void startFar();

  double rate_;
  Clock::duration holdTimer_ = Clock::duration::zero();
  size_t holdPacket_ = 0;
  bool logBytes_;
  int master_ = -1;
  int slave_ = -1;
  int far_ = -1;
  int wake_[2] = {-1, -1};
  std::string devicePath_;
  std::vector<std::string> argv_;
  bool echoing_ = false;
  std::atomic<pid_t> program_{-1};
  std::vector<pid_t> deviceChildren_;
  std::thread thread_;

  mutable std::mutex mutex_;
  std::condition_variable sent_;
  Direction toFar_, toSender_;
  std::vector<Byte> log_;
  uint64_t crossed_ = 0;  // bytes from the sender that have left the line
  uint64_t awaited_ = UINT64_MAX;  // what waitSent waits for
  bool stopping_ = false;
};

}  // namespace quill::bench
