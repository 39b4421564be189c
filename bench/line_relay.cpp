/*
 * Carries bytes between a pseudo-terminal and a far end at a chosen byte rate. runProgram() or
 * connectDevice() starts the one thread running relay(), which reads both sides, lets take() give
 * each byte a due time in its direction's queue, and lets deliver() write out what has come due.
 * The queues, the log and the count of crossed bytes are shared with callers under one mutex;
 * waitSent() sleeps until that count is high enough. holdReplies() belongs before the far end
 * starts.
 */
#include "line_relay.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "child_process.h"

namespace quill::bench {

namespace {

// Returns only when all is written or the far end fails. A descriptor opened non-blocking reports
// EAGAIN when full, so it is polled and tried again.
void writeAll(int fd, const uint8_t* bytes, size_t count) {
  while (count > 0) {
    const ssize_t n = ::write(fd, bytes, count);
    if (n > 0) {
      bytes += n;
      count -= static_cast<size_t>(n);
    } else if (n < 0 && (errno == EAGAIN || errno == EINTR)) {
      pollfd p{fd, POLLOUT, 0};
      ::poll(&p, 1, 100);
    } else {
      return;  // the far end has gone; the benchmark will say so
    }
  }
}

// The program's input and output on the line; its errors go nowhere.
std::vector<quilltest::ChildFd> stdio(int in, int out) {
  using quilltest::ChildFd;
  return {ChildFd::copyOf(0, in), ChildFd::copyOf(1, out), ChildFd::open(2, "/dev/null", O_WRONLY)};
}

// Raw mode turns off echo, line editing and CR/LF translation, so bytes cross unchanged and counts
// match what was written.
void makeRaw(int fd) {
  termios raw{};
  ::tcgetattr(fd, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(fd, TCSANOW, &raw);
}

}  // namespace

LineRelay::LineRelay(double bytesPerSecond, bool logBytes) : rate_(bytesPerSecond), logBytes_(logBytes) {
  char name[256] = {};
  if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
    throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
  // The slave stays open here for the relay's lifetime; otherwise reads of the master would fail
  // whenever no program has the device open.
  makeRaw(slave_);
  devicePath_ = name;
  if (::pipe2(wake_, O_CLOEXEC) != 0) throw std::runtime_error("pipe2");
}

LineRelay::~LineRelay() {
  if (thread_.joinable()) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      stopping_ = true;
    }
    sent_.notify_all();
    // relay() may be in ppoll without a timeout, where the flag alone would go unseen; the byte in
    // the pipe wakes it. Descriptors are closed only after the join.
    const char stop = 1;
    (void)!::write(wake_[1], &stop, 1);
    thread_.join();
  }
  waitProgram(0);
  for (pid_t pid : deviceChildren_) quilltest::waitProgram(pid, 0);
  for (int fd : {master_, slave_, far_, wake_[0], wake_[1]})
    if (fd >= 0) ::close(fd);
}

void LineRelay::runProgram(std::vector<std::string> argv, bool echoCommand) {
  argv_ = std::move(argv);
  echoing_ = echoCommand;
  // With an echo, relay() starts the program itself once the first CR arrives.
  if (!echoCommand) startFar();
  thread_ = std::thread([this] { relay(); });
}

void LineRelay::startFar() {
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) throw std::runtime_error("socketpair");
  // Our copy of the child's end is closed after the spawn, so that read on far_ can return 0 when
  // the program ends.
  program_ = quilltest::spawnProgram(argv_, stdio(pair[1], pair[1]));
  ::close(pair[1]);
  far_ = pair[0];
}

bool LineRelay::connectDevice(const std::string& path) {
  far_ = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (far_ < 0) return false;
  makeRaw(far_);
  thread_ = std::thread([this] { relay(); });
  return true;
}

pid_t LineRelay::runOnDevice(const std::vector<std::string>& argv) {
  const pid_t pid = quilltest::spawnProgram(argv, stdio(slave_, slave_));
  deviceChildren_.push_back(pid);
  return pid;
}

int LineRelay::waitOnDevice(pid_t pid, int timeoutMs) {
  // Waited for here, it must not be waited for again by its number later.
  deviceChildren_.erase(std::remove(deviceChildren_.begin(), deviceChildren_.end(), pid), deviceChildren_.end());
  return quilltest::waitProgram(pid, timeoutMs);
}

int LineRelay::waitProgram(int timeoutMs) {
  // The exchange lets one caller only get the process id; it is atomic because startFar() may run
  // on the relay thread.
  pid_t pid = program_.exchange(-1);
  return quilltest::waitProgram(pid, timeoutMs);
}

void LineRelay::waitSent(uint64_t written) {
  std::unique_lock<std::mutex> lock(mutex_);
  awaited_ = written;
  sent_.wait(lock, [&] { return crossed_ >= written || stopping_; });
  awaited_ = UINT64_MAX;
}

std::vector<LineRelay::Byte> LineRelay::log() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return log_;
}

// Each byte occupies the line for 1/rate after the line is free and the byte is there.
void LineRelay::take(Direction& d, const uint8_t* bytes, size_t n, Clock::time_point now, bool fromSender) {
  const auto perByte = rate_ > 0 ? std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / rate_))
                                 : Clock::duration::zero();
  const bool holding = !fromSender && holdTimer_ > Clock::duration::zero();
  for (size_t i = 0; i < n; ++i) {
    // At 1000 bytes per second, three bytes taken at 0 ms on an idle line are due at 1, 2 and 3
    // ms; one taken at 2 ms waits its turn and is due at 4 ms.
    if (d.lineFree < now) d.lineFree = now;
    d.lineFree += perByte;
    Clock::time_point due = d.lineFree;
    if (holding) {
      // A byte after the timer has run out starts a new hold; the bytes held
      // go out together, when the timer runs out or the packet is full.
      if (d.held > 0 && due >= d.heldSince + holdTimer_) d.held = 0;
      // With a 16 ms timer and a packet of 3, bytes off the line at 1 and 2 ms are both set to 17
      // ms; a third at 3 ms fills the packet and brings all three to 3 ms. Due times never
      // decrease along the queue, so its front is the earliest.
      if (d.held == 0) d.heldSince = due;
      if (++d.held == holdPacket_) {
        for (size_t k = 1; k < d.held; ++k) d.queue[d.queue.size() - k].first = due;
        d.held = 0;
      } else {
        due = d.heldSince + holdTimer_;
      }
    }
    d.queue.push_back({due, bytes[i]});
    if (fromSender && logBytes_) log_.push_back({now, true, bytes[i]});
  }
}

void LineRelay::holdReplies(Clock::duration timer, size_t packet) {
  std::lock_guard<std::mutex> lock(mutex_);
  holdTimer_ = timer;
  holdPacket_ = packet;
}

bool LineRelay::deliver(Direction& d, int fd, Clock::time_point now, bool fromSender) {
  std::vector<uint8_t> due;
  while (!d.queue.empty() && d.queue.front().first <= now) {
    due.push_back(d.queue.front().second);
    d.queue.pop_front();
  }
  if (due.empty()) return false;
  if (!fromSender && logBytes_)
    for (uint8_t b : due) log_.push_back({now, false, b});
  // Without a far end the bytes are dropped but still counted, so waitSent() does not hang.
  if (fd >= 0) writeAll(fd, due.data(), due.size());
  if (fromSender) crossed_ += due.size();
  return true;
}

void LineRelay::relay() {
  uint8_t buffer[4096];
  bool farOpen = true;
  for (;;) {
    std::unique_lock<std::mutex> lock(mutex_);
    if (stopping_) return;
    Clock::time_point next = Clock::time_point::max();
    for (Direction* d : {&toFar_, &toSender_})
      if (!d->queue.empty() && d->queue.front().first < next) next = d->queue.front().first;
    lock.unlock();

    pollfd fds[3] = {{wake_[0], POLLIN, 0}, {master_, POLLIN, 0}, {farOpen ? far_ : -1, POLLIN, 0}};
    // ppoll takes nanoseconds; a byte time can be far below poll's millisecond. With both queues
    // empty the timeout stays null and only input or the wake pipe ends the wait.
    timespec wait{};
    timespec* timeout = nullptr;
    if (next != Clock::time_point::max()) {
      const auto left = std::chrono::duration_cast<std::chrono::nanoseconds>(next - Clock::now()).count();
      wait.tv_sec = left > 0 ? left / 1000000000 : 0;
      wait.tv_nsec = left > 0 ? left % 1000000000 : 0;
      timeout = &wait;
    }
    if (::ppoll(fds, 3, timeout, nullptr) < 0 && errno != EINTR) return;
    if (fds[0].revents) return;

    lock.lock();
    const auto now = Clock::now();
    if (fds[1].revents & POLLIN) {
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n > 0) {
        size_t echoed = 0;
        if (echoing_) {
          // For "ls\rX" the first three bytes are echoed and X goes to the program just started.
          // Echoed bytes never enter toFar_, so they are counted as crossed here.
          const void* cr = std::memchr(buffer, '\r', static_cast<size_t>(n));
          echoed = cr ? static_cast<size_t>(static_cast<const uint8_t*>(cr) - buffer) + 1 : static_cast<size_t>(n);
          take(toSender_, buffer, echoed, now, false);
          crossed_ += echoed;
          if (cr) {
            echoing_ = false;
            startFar();
          }
        }
        take(toFar_, buffer + echoed, static_cast<size_t>(n) - echoed, now, true);
      }
    }
    // Hang-up also leads to a read, so remaining output is taken first. Once closed, the far end
    // is polled as -1, which ppoll ignores, instead of waking the loop endlessly.
    if (far_ >= 0 && farOpen && (fds[2].revents & (POLLIN | POLLHUP | POLLERR))) {
      const ssize_t n = ::read(far_, buffer, sizeof buffer);
      if (n > 0)
        take(toSender_, buffer, static_cast<size_t>(n), now, false);
      else if (n == 0 || (errno != EAGAIN && errno != EINTR))
        farOpen = false;  // the program has ended
    }
    if (deliver(toFar_, farOpen ? far_ : -1, now, true) && crossed_ >= awaited_) sent_.notify_all();
    deliver(toSender_, master_, now, false);
  }
}

}  // namespace quill::bench
