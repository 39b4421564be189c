// The simulated meter behind a SerialPort: bytes the link writes reach the
// MeterModel at once; what the model says lands in the port's driver queue at
// the time the model gives, where the link's poller finds it. On a virtual
// clock the meter also stops the clock at the model's next deed.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "event_host.h"
#include "meter_model.h"
#include "serial_port.h"

namespace quill {
class VirtualEventHost;
}

namespace quilltest {

class SimulatedMeter {
 public:
  SimulatedMeter(quill::VirtualEventHost& host, const quill::sim::MeterOptions& options);
  // On any other clock (the real-time host); nothing is scheduled.
  SimulatedMeter(quill::EventHost& host, const quill::sim::MeterOptions& options);

  // A fresh port object for SerialLink's factory; every one reaches this meter.
  std::unique_ptr<quill::SerialPort> makePort();

  quill::sim::MeterModel& model() { return model_; }

  // Opening fails while false (no such device).
  bool present = true;
  // When set, opening also takes an exclusive flock on this real file, so a
  // real outside program holding it keeps the port out ("in use").
  std::string lockFile;
  // The driver fails every read from now on (an adapter pulled out).
  bool broken = false;
  // The meter hangs: from now on it takes nothing in and says nothing more,
  // while the line itself stays up.
  bool frozen = false;

  // Every byte the link wrote, in order, and each write's size.
  std::vector<uint8_t> written;
  std::vector<size_t> writeSizes;
  int opens = 0;

 private:
  friend class MeterPort;
  void fromLink(const uint8_t* bytes, size_t n);
  void collect();  // moves what the model has said by now into the driver queue
  void scheduleNext();

  quill::EventHost& host_;
  quill::VirtualEventHost* virtualHost_ = nullptr;
  quill::sim::MeterModel model_;
  std::deque<uint8_t> inbound_;  // waiting in the "driver" for the link to read
  std::optional<int64_t> scheduledMs_;
};

}  // namespace quilltest
