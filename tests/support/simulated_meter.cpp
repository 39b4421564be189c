/*
 * Connects a meter model to the link through a SerialPort. Bytes the link writes are logged and
 * fed to the model with the host's current time; what the model has due is collected into
 * inbound_, from which the port reads. Collecting happens on writes, on bytesWaiting() and, with a
 * virtual host, at times scheduled from the model's next event.
 */
#include "simulated_meter.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>

#include "virtual_event_host.h"

namespace quilltest {

using namespace quill;

class MeterPort : public SerialPort {
 public:
  explicit MeterPort(SimulatedMeter& meter) : meter_(meter) {}
  ~MeterPort() override { close(); }

  bool open(const std::string& devicePath) override {
    path_ = devicePath;
    if (!meter_.present) return refuse(OpenError::NoSuchDevice, noSuchDeviceText(devicePath));
    if (!meter_.lockFile.empty()) {
      lockFd_ = ::open(meter_.lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
      // LOCK_NB makes a lock held elsewhere fail at once instead of blocking the caller.
      if (lockFd_ < 0 || flock(lockFd_, LOCK_EX | LOCK_NB) != 0) {
        // Frees the descriptor when the file opened but the lock was refused.
        close();
        return refuse(OpenError::InUse, portInUseText(devicePath));
      }
    }
    ++meter_.opens;
    open_ = true;
    return true;
  }
  void close() override {
    open_ = false;
    // Closing the descriptor also releases the flock.
    if (lockFd_ >= 0) ::close(lockFd_);
    lockFd_ = -1;
  }
  bool isOpen() const override { return open_; }
  OpenError openError() const override { return error_; }
  ConfigureResult configure(int) override { return {}; }

  bool bytesWaiting(size_t& count) override {
    if (meter_.broken) return brokenAt(PortStep::Read);
    // Output that has come due must be fetched before counting; read() takes just what is already
    // in inbound_.
    meter_.collect();
    count = meter_.inbound_.size();
    return true;
  }
  bool read(uint8_t* into, size_t count, size_t& got) override {
    got = 0;
    if (meter_.broken) return brokenAt(PortStep::Read);
    got = std::min(count, meter_.inbound_.size());
    std::copy_n(meter_.inbound_.begin(), got, into);
    meter_.inbound_.erase(meter_.inbound_.begin(), meter_.inbound_.begin() + static_cast<long>(got));
    return true;
  }
  bool write(const uint8_t* bytes, size_t count) override {
    if (meter_.broken) return brokenAt(PortStep::Write);
    meter_.fromLink(bytes, count);
    return true;
  }
  bool drain() override { return !meter_.broken || brokenAt(PortStep::Drain); }
  Message lastError() const override { return lastError_; }

 private:
  // An unplugged meter, in the real ports' words.
  bool brokenAt(PortStep step) { return refuse(OpenError::None, portStepFailedText(step, path_, "Input/output error")); }
  bool refuse(OpenError error, Message why) {
    error_ = error;
    lastError_ = std::move(why);
    return false;
  }

  SimulatedMeter& meter_;
  bool open_ = false;
  std::string path_;
  int lockFd_ = -1;
  OpenError error_ = OpenError::None;
  Message lastError_;
};

SimulatedMeter::SimulatedMeter(VirtualEventHost& host, const sim::MeterOptions& options)
    : host_(host), virtualHost_(&host), model_(options) {
  scheduleNext();
}

// Leaves virtualHost_ null, so nothing is scheduled and output is picked up when the link writes
// or asks for the count.
SimulatedMeter::SimulatedMeter(EventHost& host, const sim::MeterOptions& options)
    : host_(host), model_(options) {}

std::unique_ptr<SerialPort> SimulatedMeter::makePort() { return std::make_unique<MeterPort>(*this); }

void SimulatedMeter::fromLink(const uint8_t* bytes, size_t n) {
  written.insert(written.end(), bytes, bytes + n);
  writeSizes.push_back(n);
  // A frozen meter still logs the bytes, but the model does not receive them.
  if (frozen) return;
  model_.receive(bytes, n, host_.nowMs());
  collect();
}

void SimulatedMeter::collect() {
  std::vector<uint8_t> out = model_.takeOutput(host_.nowMs());
  // While frozen, output is taken from the model and dropped, so it does not turn up later.
  if (!frozen) inbound_.insert(inbound_.end(), out.begin(), out.end());
  scheduleNext();
}

// The virtual clock must stop at the model's next deed, or a wait with
// nothing else pending would jump past it.
void SimulatedMeter::scheduleNext() {
  if (!virtualHost_) return;
  std::optional<int64_t> next = model_.nextEventMs();
  if (!next) return;
  // At time 20 with a wake-up set for 50, a next event at 80 needs nothing new, since collect() at
  // 50 schedules again. A next event at 30 does get its own wake-up.
  if (scheduledMs_ && *scheduledMs_ <= *next && *scheduledMs_ >= host_.nowMs()) return;
  scheduledMs_ = *next;
  virtualHost_->schedule(*next, [this, at = *next] {
    // A wake-up overtaken by an earlier one still fires, but must not clear the mark of another
    // pending time.
    if (scheduledMs_ == at) scheduledMs_.reset();
    collect();
  });
}

}  // namespace quilltest
