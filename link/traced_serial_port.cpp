/*
 * Wraps another SerialPort, passing each call on and handing its result back unchanged while
 * noting it in the trace. Opening, closing and configuring are noted on success too, whereas
 * polling, reading, writing and draining add a note only on failure, besides the bytes themselves.
 */
#include "traced_serial_port.h"

namespace quill {

// Polls that find nothing are left out; failures always go in.
bool TracedSerialPort::result(const std::string& what, bool ok) {
  trace_.note(what + (ok ? ": ok" : ": failed: " + port_->lastError().english()));
  return ok;
}

bool TracedSerialPort::open(const std::string& devicePath) {
  const bool ok = result("open " + devicePath, port_->open(devicePath));
  if (ok) trace_.note(lowLatencyText(port_->lowLatency()));
  return ok;
}

void TracedSerialPort::close() {
  // Closing a closed port leaves no note, though the call is still passed on.
  if (port_->isOpen()) trace_.note("close");
  port_->close();
}

ConfigureResult TracedSerialPort::configure(int baudRate) {
  const ConfigureResult r = port_->configure(baudRate);
  std::string what = "configure " + std::to_string(baudRate) + " baud 8N1, no flow control";
  if (!r.stateRead) what += ": reading the settings failed: " + port_->lastError().english();
  if (!r.stateSet) what += ": setting them failed: " + port_->lastError().english();
  trace_.note(r.stateRead && r.stateSet ? what + ": ok" : what);
  return r;
}

bool TracedSerialPort::bytesWaiting(size_t& count) {
  const bool ok = port_->bytesWaiting(count);
  if (!ok) result("bytes waiting", false);
  return ok;
}

bool TracedSerialPort::read(uint8_t* into, size_t count, size_t& got) {
  const bool ok = port_->read(into, count, got);
  // Bytes that arrived before a failure are traced too, so `got` has to be valid even when the
  // read fails.
  if (got > 0) trace_.bytes(false, into, got);
  if (!ok) result("read", false);
  return ok;
}

bool TracedSerialPort::write(const uint8_t* bytes, size_t count) {
  // Traced before the attempt, so a failure note follows the bytes it concerns.
  trace_.bytes(true, bytes, count);
  const bool ok = port_->write(bytes, count);
  if (!ok) result("write", false);
  return ok;
}

bool TracedSerialPort::drain() {
  const bool ok = port_->drain();
  if (!ok) result("drain", false);
  return ok;
}

std::unique_ptr<SerialPort> traceIfAsked(std::unique_ptr<SerialPort> port) {
  // The wrapper keeps a reference, so the trace must outlive the port.
  if (SerialTrace* trace = processSerialTrace()) return std::make_unique<TracedSerialPort>(std::move(port), *trace);
  return port;
}

}  // namespace quill
