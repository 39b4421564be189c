// The serial port as the link sees it: one exclusive device, raw bytes.
//
// Contract, for every implementation (POSIX termios, Win32, test fakes):
// - Nothing here blocks on the peer. read() hands over only bytes already
//   waiting; bytesWaiting() asks the driver without waiting.
// - write() returns once every byte has been handed to the driver, or false
//   when the device fails or accepts nothing for kWriteStallLimitMs (an
//   unplugged adapter must not hang the program). drain() additionally waits
//   until the driver has put the bytes on the line.
// - open() is exclusive: while one SerialPort holds a device, a second open of
//   it (in this or another program) fails with OpenError::InUse.
// - After any failure lastError() says what went wrong in plain words, naming
//   the device, ready to be shown to the user as a second line; the words
//   are those of serial_port_texts.h, translatable, with the system's own
//   words as they are.
// - A failure of read, write, drain or bytesWaiting leaves the port open; the
//   caller decides (the link closes it and reports the lost connection).
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "serial_port_texts.h"

namespace quill {

enum class OpenError { None, NoSuchDevice, PermissionDenied, InUse, NotSerial, Other };

// How long a write may go without the driver taking a single byte.
constexpr int kWriteStallLimitMs = 5000;

// What configure() managed: reading the current settings and applying ours.
// A failed read still goes on to apply ours over what the port held last.
struct ConfigureResult {
  bool stateRead = true;
  bool stateSet = true;
};

// The driver's low-latency mode, asked for at open and given back at close.
// USB adapters otherwise hold received bytes until their latency timer runs
// out (16 ms on common chips), and every XMODEM block waits that long for its
// one-byte answer. Most drivers and every pseudo-terminal have no such mode.
enum class LowLatency { Unsupported, AlreadyOn, SwitchedOn, Refused };

class SerialPort {
 public:
  virtual ~SerialPort() = default;

  virtual bool open(const std::string& devicePath) = 0;
  virtual void close() = 0;
  // Holds its device: from a successful open() until close(); a failed read
  // or write does not close it.
  virtual bool isOpen() const = 0;
  virtual OpenError openError() const = 0;

  // Raw 8N1 at the given rate, no flow control, receiver on, modem lines
  // ignored, DTR and RTS on where the device has them.
  virtual ConfigureResult configure(int baudRate) = 0;

  virtual bool bytesWaiting(size_t& count) = 0;
  // Reads at most `count` bytes, never waiting; `got` tells how many came.
  virtual bool read(uint8_t* into, size_t count, size_t& got) = 0;
  virtual bool write(const uint8_t* bytes, size_t count) = 0;
  virtual bool drain() = 0;

  virtual Message lastError() const = 0;

  // What open() got of the low-latency mode; meaningful while open.
  virtual LowLatency lowLatency() const { return LowLatency::Unsupported; }

  // What an event loop can wait on for input while the port is open (the
  // file descriptor on POSIX, an event the standing read signals on Windows);
  // -1 when there is nothing to wait on, and the link then sees input only on
  // its poller's ticks.
  virtual int inputDescriptor() const { return -1; }
};

// The platform's port (termios on POSIX).
std::unique_ptr<SerialPort> makeSystemSerialPort();

}  // namespace quill
