// The termios serial port. Tests reach the descriptor to check its settings.
#pragma once

#include <termios.h>

#include <functional>
#include <string>
#include <vector>

#include "port_holders.h"
#include "serial_port.h"

namespace quill {

class PosixSerialPort : public SerialPort {
 public:
  // The ioctl that reads and writes the driver's serial settings (the
  // low-latency flag); tests hand in one that records the calls.
  using SerialInfoIoctl = std::function<int(int fd, unsigned long request, void* info)>;
  static int systemSerialInfoIoctl(int fd, unsigned long request, void* info);

  // Tests hand in lock folders of their own.
  explicit PosixSerialPort(std::vector<std::string> lockFolders = defaultLockFolders(),
                           SerialInfoIoctl serialInfoIoctl = systemSerialInfoIoctl)
      : lockFolders_(std::move(lockFolders)), serialInfoIoctl_(std::move(serialInfoIoctl)) {}
  ~PosixSerialPort() override;
  PosixSerialPort(const PosixSerialPort&) = delete;
  PosixSerialPort& operator=(const PosixSerialPort&) = delete;

  bool open(const std::string& devicePath) override;
  void close() override;
  bool isOpen() const override { return fd_ >= 0; }
  OpenError openError() const override { return openError_; }
  ConfigureResult configure(int baudRate) override;
  bool bytesWaiting(size_t& count) override;
  bool read(uint8_t* into, size_t count, size_t& got) override;
  bool write(const uint8_t* bytes, size_t count) override;
  bool drain() override;
  Message lastError() const override { return lastError_; }
  LowLatency lowLatency() const override { return lowLatency_; }
  int inputDescriptor() const override { return fd_; }

  int fd() const { return fd_; }

 private:
  bool failed(PortStep step, int err);
  bool notOpen();
  bool notSerial();
  bool held(const std::string& devicePath);
  void askLowLatency();
  void giveBackLowLatency();

  std::vector<std::string> lockFolders_;
  SerialInfoIoctl serialInfoIoctl_;
  LowLatency lowLatency_ = LowLatency::Unsupported;
  int fd_ = -1;
  std::string path_;
  OpenError openError_ = OpenError::None;
  Message lastError_;
  // Survives a failed tcgetattr, as the line settings did on the old platform.
  termios settings_{};
  // What the device held before we opened it, given back at close: a system
  // console named as the port must not stay at our rate and in raw mode.
  termios original_{};
  bool originalKnown_ = false;
};

// Classifies an errno of open()/flock() and words it for the user; for a
// permission problem it names the group that owns the device.
OpenError classifyOpenErrno(int err);
Message describeOpenFailure(int err, const std::string& devicePath);

}  // namespace quill
