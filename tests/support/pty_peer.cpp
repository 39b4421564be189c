/*
 * Runs a real program at the far end of a pseudo-terminal whose device the link opens. A relay
 * thread copies bytes between the master side and a socketpair that serves as the program's input
 * and output, optionally echoing a command line before the program starts. A stop pipe wakes the
 * thread out of its endless poll, so that the destructor can join it before closing the
 * descriptors it uses.
 */
#include "pty_peer.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/socket.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>

#include "child_process.h"

namespace quilltest {

namespace {

void setCloexec(int fd) { ::fcntl(fd, F_SETFD, FD_CLOEXEC); }

// Carries on after short writes and retries interrupted ones; false means the rest was not
// written.
bool writeAll(int fd, const uint8_t* bytes, size_t count) {
  while (count > 0) {
    const ssize_t n = ::write(fd, bytes, count);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    bytes += n;
    count -= static_cast<size_t>(n);
  }
  return true;
}

// The program's input and output on the line; its errors go nowhere.
std::vector<ChildFd> stdio(int in, int out) {
  return {ChildFd::copyOf(0, in), ChildFd::copyOf(1, out), ChildFd::open(2, "/dev/null", O_WRONLY)};
}

}  // namespace

PtyPeer::PtyPeer() {
  char name[256] = {};
  if (::openpty(&master_, &slave_, name, nullptr, nullptr) != 0)
    throw std::runtime_error(std::string("openpty: ") + std::strerror(errno));
  setCloexec(master_);
  setCloexec(slave_);
  // Raw mode keeps the terminal layer from echoing, translating CR or acting on control bytes,
  // which would corrupt binary transfers.
  termios raw{};
  ::tcgetattr(slave_, &raw);
  ::cfmakeraw(&raw);
  ::tcsetattr(slave_, TCSANOW, &raw);
  devicePath_ = name;
  if (::pipe2(stop_, O_CLOEXEC) != 0) throw std::runtime_error("pipe2");
}

PtyPeer::~PtyPeer() {
  if (thread_.joinable()) {
    const char stop = 1;
    (void)!::write(stop_[1], &stop, 1);
    // The relay thread may still be starting the program, so relayChild_ is final only after the
    // join.
    thread_.join();
  }
  waitProgram(0);
  hangUp();
  if (socket_ >= 0) ::close(socket_);
  ::close(stop_[0]);
  ::close(stop_[1]);
}

void PtyPeer::hangUp() {
  if (slave_ >= 0) ::close(slave_);
  if (master_ >= 0) ::close(master_);
  slave_ = master_ = -1;
}

void PtyPeer::startRelay(std::vector<std::string> argv, bool echoCommand) {
  argv_ = std::move(argv);
  // Started before the thread exists, so waitProgram() can find the child as soon as runNow()
  // returns.
  if (!echoCommand) spawnRelayed();
  thread_ = std::thread([this, echoCommand] { relay(echoCommand); });
}

void PtyPeer::spawnRelayed() {
  int pair[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, pair) != 0) throw std::runtime_error("socketpair");
  relayChild_ = spawnProgram(argv_, stdio(pair[1], pair[1]));
  ::close(pair[1]);
  // With our copy of the child's end closed, a read here reports end of file once the program has
  // gone.
  socket_ = pair[0];
}

void PtyPeer::relay(bool echoing) {
  uint8_t buffer[4096];
  for (;;) {
    // Until the program runs, socket_ is -1, and poll ignores negative descriptors.
    pollfd fds[3] = {{master_, POLLIN, 0}, {socket_, POLLIN, 0}, {stop_[0], POLLIN, 0}};
    if (::poll(fds, 3, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    if (fds[2].revents) return;
    if (fds[0].revents & POLLIN) {
      const ssize_t n = ::read(master_, buffer, sizeof buffer);
      if (n <= 0) return;
      size_t echoed = 0;
      if (echoing) {
        const void* cr = std::memchr(buffer, '\r', static_cast<size_t>(n));
        // If "rx f\rAB" arrives in one read, n is 7 and echoed is 5; the remaining "AB" goes to
        // the program started just below.
        echoed = cr ? static_cast<size_t>(static_cast<const uint8_t*>(cr) - buffer) + 1 : static_cast<size_t>(n);
        writeAll(master_, buffer, echoed);
        if (cr) {
          echoing = false;
          spawnRelayed();
        }
      }
      if (!echoing && static_cast<size_t>(n) > echoed) writeAll(socket_, buffer + echoed, static_cast<size_t>(n) - echoed);
    } else if (fds[0].revents & (POLLHUP | POLLERR)) {
      return;
    }
    if (socket_ >= 0 && (fds[1].revents & (POLLIN | POLLHUP))) {
      const ssize_t n = ::read(socket_, buffer, sizeof buffer);
      if (n <= 0) return;  // the program has ended
      writeAll(master_, buffer, static_cast<size_t>(n));
    }
  }
}

std::vector<std::string> ackRoundsOnPty(quill::SerialLink& link, PtyPeer& peer) {
  std::vector<std::string> events;
  // Still does the link's own polling. The handler refers to the local events, so it has to be
  // replaced before returning.
  link.timer1().setHandler([&] {
    events.push_back("tick");
    link.Timer1Timer();
  });
  std::thread answerer([&] {
    pollfd p{peer.masterFd(), POLLIN, 0};
    char c;
    while (::poll(&p, 1, 5000) == 1 && ::read(peer.masterFd(), &c, 1) == 1 && c != 'q')
      (void)!::write(peer.masterFd(), "\x06", 1);
  });
  // The tick is a minute away, so an ack read at all was read on its input,
  // however slowly a loaded machine runs the answerer.
  constexpr int kTickOutOfReachMs = 60000;
  for (int round = 0; round < 3; ++round) {
    link.timer1().start(kTickOutOfReachMs);
    events.push_back("send");
    const uint8_t block = 'b';
    link.SendBytes(&block, 1);
    if (link.WaitForText("\x06", 1000)) events.push_back("ack");
  }
  const uint8_t quit = 'q';
  link.SendBytes(&quit, 1);
  // The 'q' ends the answerer's loop; otherwise it would sit in poll for up to five seconds.
  answerer.join();
  link.timer1().setHandler([&link] { link.Timer1Timer(); });
  return events;
}

}  // namespace quilltest
