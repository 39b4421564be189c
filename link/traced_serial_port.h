// A SerialPort that writes what passes through it to a SerialTrace.
#pragma once

#include <memory>

#include "serial_port.h"
#include "serial_trace.h"

namespace quill {

class TracedSerialPort : public SerialPort {
 public:
  TracedSerialPort(std::unique_ptr<SerialPort> port, SerialTrace& trace)
      : port_(std::move(port)), trace_(trace) {}

  bool open(const std::string& devicePath) override;
  void close() override;
  bool isOpen() const override { return port_->isOpen(); }
  OpenError openError() const override { return port_->openError(); }
  ConfigureResult configure(int baudRate) override;
  bool bytesWaiting(size_t& count) override;
  bool read(uint8_t* into, size_t count, size_t& got) override;
  bool write(const uint8_t* bytes, size_t count) override;
  bool drain() override;
  Message lastError() const override { return port_->lastError(); }
  LowLatency lowLatency() const override { return port_->lowLatency(); }
  // The link may wait on it; the bytes are still read, and traced, through us.
  int inputDescriptor() const override { return port_->inputDescriptor(); }

 private:
  bool result(const std::string& what, bool ok);

  std::unique_ptr<SerialPort> port_;
  SerialTrace& trace_;
};

// The platform's port, traced when the process's trace is on.
std::unique_ptr<SerialPort> traceIfAsked(std::unique_ptr<SerialPort> port);

}  // namespace quill
