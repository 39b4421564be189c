// A serial device for virtual-time tests: the test (or a simulated meter)
// plays the far end. Bytes it injects wait "in the driver" until the link's
// poller reads them (or, once signalArrival is on, as soon as the host sees
// them); bytes the link writes are recorded and handed to the on-write
// callback. Failures of every kind can be switched on.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "serial_link.h"
#include "serial_port.h"

namespace quill {
class VirtualEventHost;
}

namespace quilltest {

class FakeSerialDevice {
 public:
  using OnWrite = std::function<void(const uint8_t* bytes, size_t count)>;

  FakeSerialDevice() = default;
  ~FakeSerialDevice();
  FakeSerialDevice(const FakeSerialDevice&) = delete;
  FakeSerialDevice& operator=(const FakeSerialDevice&) = delete;

  // Ports for SerialLink's factory; they all lead to this device.
  quill::SerialLink::PortFactory factory();

  // From now on the ports offer the host something to wait on, which is
  // ready while input waits (or while readyWithNothing is set): the host
  // wakes the link when bytes arrive instead of at its next tick.
  void signalArrival(quill::VirtualEventHost& host);
  bool readyWithNothing = false;  // a descriptor that wakes with nothing to read

  // The far end sends.
  void inject(const std::vector<uint8_t>& bytes);
  void inject(const std::string& text);
  void injectAt(quill::VirtualEventHost& host, int64_t atMs, std::vector<uint8_t> bytes);
  void injectAt(quill::VirtualEventHost& host, int64_t atMs, const std::string& text);
  size_t waiting() const { return input_.size(); }
  void clearInput() { input_.clear(); }

  // What the link wrote, in order.
  void setOnWrite(OnWrite onWrite) { onWrite_ = std::move(onWrite); }
  const std::vector<uint8_t>& written() const { return written_; }
  std::string writtenText() const { return std::string(written_.begin(), written_.end()); }
  void clearWritten() { written_.clear(); }

  // State seen from outside.
  bool isOpen() const { return held_; }
  const std::string& openedPath() const { return openedPath_; }
  int openCount() const { return openCount_; }
  int drainCount() const { return drainCount_; }
  int configuredBaud() const { return configuredBaud_; }

  // Failures. An open failure or another holder makes open() fail.
  quill::OpenError openFailure = quill::OpenError::None;
  bool heldByAnotherProgram = false;
  bool failStateRead = false;
  bool failStateSet = false;
  bool failRead = false;     // the read after bytesWaiting fails
  bool failWaiting = false;  // asking for the count fails
  bool failWrite = false;
  bool failDrain = false;
  std::string failureText = "Input/output error";

 private:
  friend class FakeSerialPort;
  std::deque<uint8_t> input_;
  std::vector<uint8_t> written_;
  OnWrite onWrite_;
  bool held_ = false;
  std::string openedPath_;
  int openCount_ = 0;
  int drainCount_ = 0;
  int configuredBaud_ = 0;
  quill::VirtualEventHost* signalHost_ = nullptr;
  int descriptor_ = -1;
};

}  // namespace quilltest
