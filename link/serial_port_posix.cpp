#include "serial_port_posix.h"

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <sys/file.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "traced_serial_port.h"

#if defined(__linux__)
#include <linux/serial.h>
#endif

namespace quill {

namespace {

speed_t speedFor(int baudRate) {
  switch (baudRate) {
    case 9600: return B9600;
    case 19200: return B19200;
    case 38400: return B38400;
    case 57600: return B57600;
    case 230400: return B230400;
    case 460800: return B460800;
    case 921600: return B921600;
    default: return B115200;
  }
}

int64_t steadyMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace

OpenError classifyOpenErrno(int err) {
  switch (err) {
    case ENOENT:
    case ENXIO:
    case ENODEV:
    case ENOTDIR:
      return OpenError::NoSuchDevice;
    case EACCES:
    case EPERM:
      return OpenError::PermissionDenied;
    case EBUSY:
    case EWOULDBLOCK:
      return OpenError::InUse;
    default:
      return OpenError::Other;
  }
}

Message describeOpenFailure(int err, const std::string& devicePath) {
  switch (classifyOpenErrno(err)) {
    case OpenError::NoSuchDevice:
      return noSuchDeviceText(devicePath);
    case OpenError::PermissionDenied: {
      std::string groupName = "dialout";
      struct stat info {};
      if (::stat(devicePath.c_str(), &info) == 0) {
        if (const struct group* entry = ::getgrgid(info.st_gid)) groupName = entry->gr_name;
      }
      return permissionDeniedText(devicePath, groupName);
    }
    case OpenError::InUse:
      return portHeldText(devicePath, std::nullopt);
    default:
      return openRefusedText(devicePath, std::strerror(err));
  }
}

PosixSerialPort::~PosixSerialPort() { close(); }

bool PosixSerialPort::open(const std::string& devicePath) {
  close();
  path_ = devicePath;
  openError_ = OpenError::None;
  lastError_ = Message();
  // A list file or a FIFO named as the port must never be written to: only a
  // character device is opened at all, and kept only if it is a terminal.
  struct stat info {};
  if (::stat(devicePath.c_str(), &info) == 0 && !S_ISCHR(info.st_mode)) return notSerial();
  // Non-blocking so that neither the open (modem lines) nor a read ever waits.
  // Never O_CREAT or O_TRUNC: a wrong path must not be created or emptied.
  const int fd = ::open(devicePath.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    const int err = errno;
    openError_ = classifyOpenErrno(err);
    if (openError_ == OpenError::InUse) return held(devicePath);
    lastError_ = describeOpenFailure(err, devicePath);
    return false;
  }
  termios probe {};
  if (::fstat(fd, &info) != 0 || !S_ISCHR(info.st_mode) || ::tcgetattr(fd, &probe) != 0) {
    ::close(fd);
    return notSerial();
  }
  // Programs that take no flock (and root, whom TIOCEXCL does not stop) are
  // seen by their open descriptors or their lock file. Opening a terminal
  // someone else has open changes neither its settings nor its modem lines.
  if (std::optional<PortHolder> holder = findPortHolder(devicePath, lockFolders_)) {
    ::close(fd);
    openError_ = OpenError::InUse;
    lastError_ = portHeldText(devicePath, holder);
    return false;
  }
  // TIOCEXCL keeps other opens out (except root's); the lock also covers root
  // and programs that check it.
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    if (err == EWOULDBLOCK) return held(devicePath);
    openError_ = classifyOpenErrno(err);
    lastError_ = describeOpenFailure(err, devicePath);
    return false;
  }
  ::ioctl(fd, TIOCEXCL);
  fd_ = fd;
  original_ = probe;
  originalKnown_ = true;
  askLowLatency();
  return true;
}

void PosixSerialPort::close() {
  if (fd_ < 0) return;
  giveBackLowLatency();
  // TCSANOW: waiting for the output to drain could hang on a dead adapter.
  if (originalKnown_) ::tcsetattr(fd_, TCSANOW, &original_);
  originalKnown_ = false;
  ::ioctl(fd_, TIOCNXCL);
  ::close(fd_);
  fd_ = -1;
}

ConfigureResult PosixSerialPort::configure(int baudRate) {
  ConfigureResult result;
  if (fd_ < 0) return {false, false};
  if (::tcgetattr(fd_, &settings_) != 0) {
    result.stateRead = false;
    failed(PortStep::ReadSettings, errno);
  }
  ::cfmakeraw(&settings_);
  settings_.c_cflag &= ~(CSIZE | PARENB | CSTOPB | CRTSCTS);
  settings_.c_cflag |= CS8 | CLOCAL | CREAD;
  settings_.c_iflag &= ~(IXON | IXOFF | IXANY);
  settings_.c_cc[VMIN] = 0;
  settings_.c_cc[VTIME] = 0;
  ::cfsetispeed(&settings_, speedFor(baudRate));
  ::cfsetospeed(&settings_, speedFor(baudRate));
  // TCSANOW: a flush would throw away what the peer has already sent.
  if (::tcsetattr(fd_, TCSANOW, &settings_) != 0) {
    result.stateSet = false;
    failed(PortStep::ApplySettings, errno);
  }
  // A pseudo-terminal has no modem lines (ENOTTY); that is no fault.
  int lines = TIOCM_DTR | TIOCM_RTS;
  ::ioctl(fd_, TIOCMBIS, &lines);
  return result;
}

bool PosixSerialPort::bytesWaiting(size_t& count) {
  count = 0;
  int waiting = 0;
  if (fd_ < 0) return notOpen();
  if (::ioctl(fd_, FIONREAD, &waiting) != 0) return failed(PortStep::Read, errno);
  count = waiting > 0 ? static_cast<size_t>(waiting) : 0;
  return true;
}

bool PosixSerialPort::read(uint8_t* into, size_t count, size_t& got) {
  got = 0;
  if (fd_ < 0) return notOpen();
  while (got < count) {
    const ssize_t n = ::read(fd_, into + got, count - got);
    if (n > 0) {
      got += static_cast<size_t>(n);
      continue;
    }
    if (n == 0) break;  // nothing more waiting (VMIN 0)
    if (errno == EINTR) continue;
    if (errno == EAGAIN || errno == EWOULDBLOCK) break;
    return failed(PortStep::Read, errno);
  }
  return true;
}

bool PosixSerialPort::write(const uint8_t* bytes, size_t count) {
  if (fd_ < 0) return notOpen();
  size_t done = 0;
  int64_t lastProgressMs = steadyMs();
  while (done < count) {
    const ssize_t n = ::write(fd_, bytes + done, count - done);
    if (n > 0) {
      done += static_cast<size_t>(n);
      lastProgressMs = steadyMs();
      continue;
    }
    if (n < 0 && errno == EINTR) continue;
    if (n < 0 && errno != EAGAIN && errno != EWOULDBLOCK)
      return failed(PortStep::Write, errno);
    const int64_t left = kWriteStallLimitMs - (steadyMs() - lastProgressMs);
    if (left <= 0) {
      lastError_ = writeStallText(path_);
      return false;
    }
    pollfd p{fd_, POLLOUT, 0};
    if (::poll(&p, 1, static_cast<int>(left)) < 0 && errno != EINTR)
      return failed(PortStep::WaitToWrite, errno);
    if (p.revents & (POLLERR | POLLHUP | POLLNVAL)) return failed(PortStep::Write, EIO);
  }
  return true;
}

bool PosixSerialPort::drain() {
  if (fd_ < 0) return notOpen();
  while (::tcdrain(fd_) != 0) {
    if (errno != EINTR) return failed(PortStep::Drain, errno);
  }
  return true;
}

int PosixSerialPort::systemSerialInfoIoctl(int fd, unsigned long request, void* info) {
  return ::ioctl(fd, request, info);
}

// Only once the port is ours: a device another program holds keeps its mode.
// A driver without the mode (a pty answers ENOTTY) is used as it is.
void PosixSerialPort::askLowLatency() {
  lowLatency_ = LowLatency::Unsupported;
#if defined(__linux__)
  serial_struct info {};
  if (serialInfoIoctl_(fd_, TIOCGSERIAL, &info) != 0) return;
  if (info.flags & ASYNC_LOW_LATENCY) {
    lowLatency_ = LowLatency::AlreadyOn;
    return;
  }
  info.flags |= ASYNC_LOW_LATENCY;
  lowLatency_ = serialInfoIoctl_(fd_, TIOCSSERIAL, &info) == 0 ? LowLatency::SwitchedOn : LowLatency::Refused;
#endif
}

// Clears only the flag we set, over what the driver holds now.
void PosixSerialPort::giveBackLowLatency() {
  const bool ours = lowLatency_ == LowLatency::SwitchedOn;
  lowLatency_ = LowLatency::Unsupported;
  if (!ours) return;
#if defined(__linux__)
  serial_struct info {};
  if (serialInfoIoctl_(fd_, TIOCGSERIAL, &info) != 0) return;
  info.flags &= ~static_cast<decltype(info.flags)>(ASYNC_LOW_LATENCY);
  serialInfoIoctl_(fd_, TIOCSSERIAL, &info);
#endif
}

bool PosixSerialPort::notSerial() {
  openError_ = OpenError::NotSerial;
  lastError_ = notSerialDeviceText(path_);
  return false;
}

// Refused by TIOCEXCL or flock: name the holder when we can see it.
bool PosixSerialPort::held(const std::string& devicePath) {
  openError_ = OpenError::InUse;
  lastError_ = portHeldText(devicePath, findPortHolder(devicePath, lockFolders_));
  return false;
}

bool PosixSerialPort::failed(PortStep step, int err) {
  lastError_ = portStepFailedText(step, path_, std::strerror(err));
  return false;
}

bool PosixSerialPort::notOpen() {
  lastError_ = portNotOpenText(path_, std::strerror(EBADF));
  return false;
}

std::unique_ptr<SerialPort> makeSystemSerialPort() {
  return traceIfAsked(std::make_unique<PosixSerialPort>());
}

}  // namespace quill
