/*
 * Joins a SerialLink to a test that plays the far end of the line. Ports made by the factory hold
 * a reference to one shared device, which keeps the queued input, the recorded output, the failure
 * switches and the counters, so this state outlasts any single port. Injected bytes wait in the
 * queue until a port reads them; written bytes are recorded and then handed to the on-write
 * callback. The device must outlive its ports and the injections it has scheduled, because they
 * refer back to it.
 */
#include "fake_serial_device.h"

#include <algorithm>

#include "virtual_event_host.h"

namespace quilltest {

using namespace quill;

class FakeSerialPort : public SerialPort {
 public:
  explicit FakeSerialPort(FakeSerialDevice& device) : device_(device) {}
  ~FakeSerialPort() override { close(); }

  bool open(const std::string& devicePath) override {
    // Gives up this port's own hold first, or a reopen would be refused as in use.
    close();
    error_ = OpenError::None;
    if (device_.openFailure != OpenError::None) {
      error_ = device_.openFailure;
      lastError_ = error_ == OpenError::NoSuchDevice       ? noSuchDeviceText(devicePath)
                   : error_ == OpenError::PermissionDenied ? permissionDeniedText(devicePath, "dialout")
                                                           : openRefusedText(devicePath, device_.failureText);
      return false;
    }
    if (device_.held_ || device_.heldByAnotherProgram) {
      error_ = OpenError::InUse;
      lastError_ = portInUseText(devicePath);
      return false;
    }
    device_.held_ = true;
    device_.openedPath_ = devicePath;
    ++device_.openCount_;
    open_ = true;
    path_ = devicePath;
    return true;
  }
  void close() override {
    // A port whose open() was refused must not clear the hold of the port that has the device.
    if (!open_) return;
    open_ = false;
    device_.held_ = false;
  }
  bool isOpen() const override { return open_; }
  OpenError openError() const override { return error_; }
  ConfigureResult configure(int baudRate) override {
    if (!device_.failStateSet) device_.configuredBaud_ = baudRate;
    return {!device_.failStateRead, !device_.failStateSet};
  }
  bool bytesWaiting(size_t& count) override {
    count = 0;
    if (!ioResult(!device_.failWaiting, PortStep::Read)) return false;
    count = device_.input_.size();
    return true;
  }
  bool read(uint8_t* into, size_t count, size_t& got) override {
    got = 0;
    if (!ioResult(!device_.failRead, PortStep::Read)) return false;
    // With count 10 and 4 bytes queued, got becomes 4 and the queue ends up empty.
    got = std::min(count, device_.input_.size());
    std::copy_n(device_.input_.begin(), got, into);
    device_.input_.erase(device_.input_.begin(), device_.input_.begin() + static_cast<long>(got));
    return true;
  }
  bool write(const uint8_t* bytes, size_t count) override {
    if (!ioResult(!device_.failWrite, PortStep::Write)) return false;
    device_.written_.insert(device_.written_.end(), bytes, bytes + count);
    // Called after recording, so the callback finds these bytes in written() already.
    if (device_.onWrite_) device_.onWrite_(bytes, count);
    return true;
  }
  bool drain() override {
    if (!ioResult(!device_.failDrain, PortStep::Drain)) return false;
    ++device_.drainCount_;
    return true;
  }
  Message lastError() const override { return lastError_; }
  int inputDescriptor() const override { return open_ ? device_.descriptor_ : -1; }

 private:
  // Like the real ports: nothing on a closed port, and a failure in their words.
  bool ioResult(bool ok, PortStep step) {
    // Tested before the failure switch, so a closed port reports "not open" even when a failure is
    // switched on.
    if (!open_) {
      lastError_ = portNotOpenText(path_);
      return false;
    }
    if (!ok) lastError_ = portStepFailedText(step, path_, device_.failureText);
    return ok;
  }

  FakeSerialDevice& device_;
  bool open_ = false;
  std::string path_;
  OpenError error_ = OpenError::None;
  Message lastError_;
};

FakeSerialDevice::~FakeSerialDevice() {
  // The host's source captures this device, so it has to go first; the host must still exist here.
  if (signalHost_) signalHost_->removeInputSource(descriptor_);
}

void FakeSerialDevice::signalArrival(VirtualEventHost& host) {
  if (signalHost_) return;
  signalHost_ = &host;
  // Requires an open port, so input queued for a closed one does not wake the host.
  descriptor_ = host.addInputSource([this] { return held_ && (!input_.empty() || readyWithNothing); });
}

SerialLink::PortFactory FakeSerialDevice::factory() {
  return [this] { return std::make_unique<FakeSerialPort>(*this); };
}

void FakeSerialDevice::inject(const std::vector<uint8_t>& bytes) {
  input_.insert(input_.end(), bytes.begin(), bytes.end());
}

void FakeSerialDevice::inject(const std::string& text) {
  input_.insert(input_.end(), text.begin(), text.end());
}

void FakeSerialDevice::injectAt(VirtualEventHost& host, int64_t atMs, std::vector<uint8_t> bytes) {
  host.schedule(atMs, [this, bytes = std::move(bytes)] { inject(bytes); });
}

void FakeSerialDevice::injectAt(VirtualEventHost& host, int64_t atMs, const std::string& text) {
  injectAt(host, atMs, std::vector<uint8_t>(text.begin(), text.end()));
}

}  // namespace quilltest
