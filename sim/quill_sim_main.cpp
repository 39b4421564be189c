// quill-sim: a stand-in meter on a pseudo-terminal. The editor opens the slave
// side like a serial port; this program drives MeterModel on the real clock.
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "meter_model.h"
#include "sim_options.h"

namespace {

volatile sig_atomic_t g_stop = 0;
void onSignal(int) { g_stop = 1; }

int64_t MonotonicMs() {
  timespec ts{};
  clock_gettime(CLOCK_MONOTONIC, &ts);
  return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Removes the link only while it still points at our device: someone may have
// replaced it since.
void removeLink(const std::string& link, const std::string& device) {
  if (link.empty()) return;
  char target[4096];
  const ssize_t n = readlink(link.c_str(), target, sizeof target - 1);
  if (n < 0) return;
  target[n] = '\0';
  if (device == target) unlink(link.c_str());
}

bool makeLink(const std::string& link, const std::string& device) {
  struct stat st{};
  if (lstat(link.c_str(), &st) == 0) {
    if (!S_ISLNK(st.st_mode)) {
      std::fprintf(stderr, "quill-sim: %s exists and is not a symlink\n", link.c_str());
      return false;
    }
    unlink(link.c_str());  // a stale link from an earlier run
  }
  if (symlink(device.c_str(), link.c_str()) != 0) {
    std::fprintf(stderr, "quill-sim: cannot link %s: %s\n", link.c_str(), std::strerror(errno));
    return false;
  }
  return true;
}

// Bytes written to the master wait in the slave's input queue until read.
int unreadBySlave(int slave) {
  int n = 0;
  if (ioctl(slave, FIONREAD, &n) != 0) return 0;
  return n;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace quill::sim;
  std::string error;
  const auto parsed = parseSimArgs(std::vector<std::string>(argv + 1, argv + argc), &error);
  if (!parsed) {
    std::fprintf(stderr, "quill-sim: %s\n%s", error.c_str(), kSimUsage);
    return 2;
  }
  const SimProgramOptions& opt = *parsed;
  if (opt.help) {
    std::fputs(kSimUsage, stdout);
    return 0;
  }
  if (opt.version) {
    std::printf("quill-sim %s\n", QUILL_VERSION);
    return 0;
  }

  if (!opt.meter.flashDir.empty()) {
    std::error_code ec;
    std::filesystem::create_directories(opt.meter.flashDir, ec);
    if (!std::filesystem::is_directory(opt.meter.flashDir)) {
      std::fprintf(stderr, "quill-sim: no folder %s\n", opt.meter.flashDir.c_str());
      return 1;
    }
  }

  int master = -1;
  int slave = -1;
  if (openpty(&master, &slave, nullptr, nullptr, nullptr) != 0) {
    std::fprintf(stderr, "quill-sim: openpty: %s\n", std::strerror(errno));
    return 1;
  }
  // Our own slave descriptor stays open, so the master never sees a hang-up
  // while the editor closes and reopens the port.
  termios tio{};
  tcgetattr(slave, &tio);
  cfmakeraw(&tio);
  cfsetispeed(&tio, B115200);
  cfsetospeed(&tio, B115200);
  tcsetattr(slave, TCSANOW, &tio);
  fcntl(master, F_SETFD, FD_CLOEXEC);
  fcntl(slave, F_SETFD, FD_CLOEXEC);
  fcntl(master, F_SETFL, fcntl(master, F_GETFL) | O_NONBLOCK);
  const std::string device = ttyname(slave) ? ttyname(slave) : "";
  if (device.empty()) {
    std::fprintf(stderr, "quill-sim: no name for the pseudo-terminal\n");
    return 1;
  }
  if (!opt.linkPath.empty() && !makeLink(opt.linkPath, device)) return 1;

  // Signals are blocked except inside ppoll, so none is lost between checks.
  struct sigaction sa{};
  sa.sa_handler = onSignal;
  sigemptyset(&sa.sa_mask);
  sigaction(SIGTERM, &sa, nullptr);
  sigaction(SIGINT, &sa, nullptr);
  sigaction(SIGHUP, &sa, nullptr);
  signal(SIGPIPE, SIG_IGN);
  sigset_t blocked, waitMask;
  sigemptyset(&blocked);
  sigaddset(&blocked, SIGTERM);
  sigaddset(&blocked, SIGINT);
  sigaddset(&blocked, SIGHUP);
  sigprocmask(SIG_BLOCK, &blocked, &waitMask);

  std::printf("%s\n", device.c_str());
  std::fflush(stdout);

  const int64_t t0 = MonotonicMs();
  auto now = [t0] { return MonotonicMs() - t0; };
  MeterModel model(opt.meter);
  std::vector<uint8_t> pending;
  double paceCredit = 0;
  int64_t paceLast = 0;
  constexpr double kBytesPerMs = 11.52;  // 115200 baud, 10 bits a byte
  int status = 0;
  int64_t quietSinceMs = -1;

  while (!g_stop) {
    const int64_t t = now();
    std::vector<uint8_t> out = model.takeOutput(t);
    pending.insert(pending.end(), out.begin(), out.end());
    if (opt.verbose)
      for (const std::string& line : model.takeLog())
        std::fprintf(stderr, "quill-sim %lld ms [%s]: %s\n", static_cast<long long>(t),
                     meterModeName(model.mode()), line.c_str());

    size_t allowed = pending.size();
    if (opt.baudPace) {
      paceCredit = std::min(paceCredit + (t - paceLast) * kBytesPerMs, 64.0);
      paceLast = t;
      allowed = std::min(allowed, static_cast<size_t>(paceCredit));
    }
    if (allowed > 0) {
      const ssize_t n = write(master, pending.data(), allowed);
      if (n > 0) {
        pending.erase(pending.begin(), pending.begin() + n);
        paceCredit -= static_cast<double>(n);
      } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        std::fprintf(stderr, "quill-sim: write: %s\n", std::strerror(errno));
        status = 1;
        break;
      }
    }

    // Closing the master hangs the line up and discards what the editor has
    // not read yet, so wait until the greeting has stayed read for a while
    // (written bytes reach the slave's queue a little later, not at once).
    const bool greeted = opt.exitAfterWelcome && model.welcomeCount() > 0;
    if (greeted && pending.empty() && !model.nextEventMs()) {
      if (unreadBySlave(slave) != 0) quietSinceMs = -1;
      else if (quietSinceMs < 0) quietSinceMs = t;
      else if (t - quietSinceMs >= 200) break;
    }

    int timeoutMs = -1;
    if (auto next = model.nextEventMs()) timeoutMs = static_cast<int>(std::clamp<int64_t>(*next - t, 0, 60000));
    if (!pending.empty() && opt.baudPace) timeoutMs = timeoutMs < 0 ? 1 : std::min(timeoutMs, 1);
    if (greeted) timeoutMs = timeoutMs < 0 ? 10 : std::min(timeoutMs, 10);  // watch the editor read
    pollfd pfd{master, static_cast<short>(POLLIN | (pending.empty() || opt.baudPace ? 0 : POLLOUT)), 0};
    timespec ts{timeoutMs / 1000, (timeoutMs % 1000) * 1000000L};
    const int r = ppoll(&pfd, 1, timeoutMs < 0 ? nullptr : &ts, &waitMask);
    if (r < 0) {
      if (errno == EINTR) continue;
      std::fprintf(stderr, "quill-sim: poll: %s\n", std::strerror(errno));
      status = 1;
      break;
    }
    if (r > 0 && (pfd.revents & (POLLERR | POLLNVAL)) && !(pfd.revents & POLLIN)) {
      std::fprintf(stderr, "quill-sim: the pseudo-terminal failed\n");
      status = 1;
      break;
    }
    if (r > 0 && (pfd.revents & POLLIN)) {
      uint8_t buf[4096];
      const ssize_t n = read(master, buf, sizeof buf);
      if (n > 0) {
        model.receive(buf, static_cast<size_t>(n), now());
      } else if (n < 0 && errno != EAGAIN && errno != EINTR) {
        std::fprintf(stderr, "quill-sim: read: %s\n", std::strerror(errno));
        status = 1;
        break;
      }
    }
  }

  removeLink(opt.linkPath, device);
  close(master);
  close(slave);
  return status;
}
