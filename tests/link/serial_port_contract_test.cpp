// What serial_port.h promises, asked of every kind of port by one typed
// suite: the fake device the virtual-time tests use, and the platform's real
// port (POSIX on a pseudo-terminal; Windows under Wine on COM6, whose far end
// is COM7). A fake that drifts from the real ports fails here.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "event_host.h"
#include "fake_serial_device.h"
#include "real_time_event_host.h"
#include "serial_port.h"
#include "virtual_event_host.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <poll.h>
#include <unistd.h>

#include "pty_peer.h"
#include "serial_port_posix.h"
#endif

namespace quilltest {
namespace {

using namespace quill;

// Reads everything that waits, as the link does each time its host wakes it.
bool readAll(SerialPort& port, std::string& into) {
  // Only a failed read gives false. When bytesWaiting itself fails, the loop just ends and the
  // result is true, so callers tell a lost port by the bytes that are absent.
  size_t waiting = 0;
  // The count is asked for again after each read, because more bytes can arrive while the last
  // ones are being taken.
  while (port.bytesWaiting(waiting) && waiting > 0) {
    std::vector<uint8_t> bytes(waiting);
    size_t got = 0;
    if (!port.read(bytes.data(), bytes.size(), got)) return false;
    // The buffer has the size that was announced, but only its first `got` bytes were filled by
    // the read.
    into.append(bytes.begin(), bytes.begin() + static_cast<long>(got));
  }
  return true;
}

// Waits on `host` for `port`'s input until `count` bytes came or 5 s passed.
std::string receive(EventHost& host, SerialPort& port, size_t count) {
  std::string got;
  auto bound = host.createTimer();
  // The handler stops its own timer, so isActive() serves as the time-out flag that the wait loop
  // below looks at.
  bound->setHandler([&] { bound->stop(); });
  bound->start(5000);
  auto watch = host.createInputWatch();
  std::unique_ptr<Timer> poller;  // for a port with nothing to wait on
  if (port.inputDescriptor() >= 0) {
    watch->setHandler([&] { readAll(port, got); });
    watch->watch(port.inputDescriptor());
  } else {
    poller = host.createTimer();
    poller->setHandler([&] { readAll(port, got); });
    poller->start(1);
  }
  // Bytes that came before the watch or the poller was set up are taken here. If they already make
  // up `count`, the loop does not wait at all.
  readAll(port, got);
  while (got.size() < count && bound->isActive()) host.pumpUntilEvent();
  // The handler writes into the local `got`, so the watch is stopped before that string is handed
  // back.
  watch->stop();
  return got;
}

// Waits until `port` counts `count` bytes waiting, without reading them.
bool awaitWaiting(EventHost& host, SerialPort& port, size_t count) {
  // A time-out or a failing bytesWaiting ends the wait early, and the last count then decides the
  // result. More than `count` bytes waiting is a success too.
  size_t waiting = 0;
  auto bound = host.createTimer();
  bound->setHandler([&] { bound->stop(); });
  bound->start(5000);
  auto look = host.createTimer();
  // The handler has nothing to do: the 1 ms tick is there to make pumpUntilEvent return, so that
  // the loop condition asks the port again.
  look->setHandler([] {});
  look->start(1);
  while (port.bytesWaiting(waiting) && waiting < count && bound->isActive()) host.pumpUntilEvent();
  return waiting >= count;
}

std::string everyByteValue() {
  std::string bytes;
  // The counter is an int because a uint8_t would wrap from 255 to 0 and never reach 256.
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  return bytes;
}

// The fake device on the virtual clock; its far end is the test itself.
struct FakeDeviceRig {
  static constexpr const char* kName = "FakeDevice";
  static bool available() { return true; }
  VirtualEventHost host;
  FakeSerialDevice device;

  // The device is given the host, which is declared before it and therefore outlives it.
  FakeDeviceRig() { device.signalArrival(host); }
  std::unique_ptr<SerialPort> makePort() { return device.factory()(); }
  std::string devicePath() { return "/dev/fake"; }
  // The fake opens whatever it is given: from now on it has gone missing.
  std::string missingDevicePath() {
    device.openFailure = OpenError::NoSuchDevice;
    return "/dev/fake-missing";
  }
  void farEndSends(const std::string& bytes) { device.inject(bytes); }
  // This does not wait: it takes what has been written so far, so the caller drains the port
  // first. Clearing afterwards lets a later call see only newer bytes.
  std::string farEndReceived(size_t count) {
    std::string got = device.writtenText();
    device.clearWritten();
    return got.substr(0, count);
  }
};

#ifdef _WIN32
// COM6 and COM7 are the two ends of one line (tests/win32/com_pair.sh).
struct ComPairRig {
  static constexpr const char* kName = "Win32ComPair";
  static bool available() {
    // Just the exact value "1" switches these tests on. An unset variable gives a null pointer,
    // which has to be ruled out before the string is built from it.
    const char* wanted = std::getenv("QUILL_TEST_COM_PAIR");
    return wanted && std::string(wanted) == "1";
  }
  RealTimeEventHost host;
  std::unique_ptr<SerialPort> farEnd = makeSystemSerialPort();

  ComPairRig() {
    EXPECT_TRUE(farEnd->open("COM7")) << farEnd->lastError().english();
    farEnd->configure(115200);
  }
  std::unique_ptr<SerialPort> makePort() { return makeSystemSerialPort(); }
  std::string devicePath() { return "COM6"; }
  std::string missingDevicePath() { return "COM199"; }
  void farEndSends(const std::string& bytes) {
    EXPECT_TRUE(farEnd->write(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
  }
  // The far end is a port like the one under test, so it is read with the same helper and on the
  // same host.
  std::string farEndReceived(size_t count) { return receive(host, *farEnd, count); }
};
using Rigs = ::testing::Types<FakeDeviceRig, ComPairRig>;
#else
// The POSIX port on a fresh pseudo-terminal; the far end is its master side.
struct PtyRig {
  static constexpr const char* kName = "PosixPty";
  static bool available() { return true; }
  RealTimeEventHost host;
  PtyPeer peer;

  std::unique_ptr<SerialPort> makePort() { return std::make_unique<PosixSerialPort>(); }
  std::string devicePath() { return peer.devicePath(); }
  std::string missingDevicePath() { return "/dev/quill-no-such-tty"; }
  void farEndSends(const std::string& bytes) {
    // write returns a signed count. A partial write fails here, at its cause, and not later as
    // missing input.
    EXPECT_EQ(::write(peer.masterFd(), bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
  }
  std::string farEndReceived(size_t count) {
    std::string got;
    pollfd p{peer.masterFd(), POLLIN, 0};
    char buffer[512];
    // The 5 s apply to each further piece, not to the whole. A time-out, a poll error or an end of
    // input leaves the string short, and the caller's comparison then fails.
    while (got.size() < count && ::poll(&p, 1, 5000) == 1) {
      const ssize_t n = ::read(peer.masterFd(), buffer, sizeof buffer);
      if (n <= 0) break;
      got.append(buffer, static_cast<size_t>(n));
    }
    return got;
  }
};
using Rigs = ::testing::Types<FakeDeviceRig, PtyRig>;
#endif

// GoogleTest asks this for a suffix for each type, so that test names carry kName in place of a
// bare index.
struct RigNames {
  template <typename Rig>
  static std::string GetName(int) {
    return Rig::kName;
  }
};

template <typename Rig>
class SerialPortContract : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp before a rig exists, because building one can already touch
    // hardware: ComPairRig opens COM7 in its constructor. The test body does not run after a skip,
    // so rig() is not used on the null pointer.
    if (!Rig::available()) GTEST_SKIP() << Rig::kName << " is not set up here";
    rig_ = std::make_unique<Rig>();
  }
  Rig& rig() { return *rig_; }
  std::unique_ptr<SerialPort> openPort() {
    auto port = rig().makePort();
    // These checks are EXPECT and not ASSERT because a fatal assertion returns without a value,
    // which a function that returns the port cannot do. A test therefore goes on after a failure
    // here.
    EXPECT_TRUE(port->open(rig().devicePath())) << port->lastError().english();
    EXPECT_TRUE(port->isOpen());
    EXPECT_EQ(port->openError(), OpenError::None);
    const ConfigureResult configured = port->configure(115200);
    EXPECT_TRUE(configured.stateRead);
    EXPECT_TRUE(configured.stateSet);
    return port;
  }

 private:
  std::unique_ptr<Rig> rig_;
};

TYPED_TEST_SUITE(SerialPortContract, Rigs, RigNames);

// The 256 values include 0x11 and 0x13 (XON and XOFF) as well as carriage return and line feed,
// which a terminal line that is not in raw mode would act on or translate.
TYPED_TEST(SerialPortContract, CarriesEveryByteValueBothWays) {
  auto port = this->openPort();
  const std::string out = everyByteValue();
  ASSERT_TRUE(port->write(reinterpret_cast<const uint8_t*>(out.data()), out.size())) << port->lastError().english();
  EXPECT_TRUE(port->drain()) << port->lastError().english();
  EXPECT_EQ(this->rig().farEndReceived(out.size()), out);
  // The way back carries the values in falling order, 0xff first, so an echo of the bytes sent out
  // cannot pass for the answer.
  const std::string in(out.rbegin(), out.rend());
  this->rig().farEndSends(in);
  EXPECT_EQ(receive(this->rig().host, *port, in.size()), in);
}

TYPED_TEST(SerialPortContract, ReadNeverWaitsAndTakesNoMoreThanAsked) {
  auto port = this->openPort();
  // The counts start at 99 so that a call which succeeds without setting its result is noticed.
  size_t waiting = 99;
  ASSERT_TRUE(port->bytesWaiting(waiting)) << port->lastError().english();
  EXPECT_EQ(waiting, 0u);
  uint8_t bytes[16];
  size_t got = 99;
  ASSERT_TRUE(port->read(bytes, sizeof bytes, got)) << port->lastError().english();  // nothing there: back at once
  EXPECT_EQ(got, 0u);
  this->rig().farEndSends("0123456789");
  // All ten bytes must be there before the first read. Otherwise the 4 bytes read and the 6 left
  // over would depend on how fast the line delivers.
  ASSERT_TRUE(awaitWaiting(this->rig().host, *port, 10));
  ASSERT_TRUE(port->read(bytes, 4, got));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), got), "0123");
  ASSERT_TRUE(port->bytesWaiting(waiting));
  EXPECT_EQ(waiting, 6u);
  // Sixteen bytes are asked for and six are there: a short read is a success, not an error.
  ASSERT_TRUE(port->read(bytes, sizeof bytes, got));
  EXPECT_EQ(std::string(reinterpret_cast<char*>(bytes), got), "456789");
  ASSERT_TRUE(port->bytesWaiting(waiting));
  EXPECT_EQ(waiting, 0u);
}

TYPED_TEST(SerialPortContract, InputWakesTheHostEachTimeItComes) {
  auto port = this->openPort();
  ASSERT_GE(port->inputDescriptor(), 0);  // each kind here offers one
  EventHost& host = this->rig().host;
  std::string got;
  auto watch = host.createInputWatch();
  watch->setHandler([&] { readAll(*port, got); });
  watch->watch(port->inputDescriptor());
  auto bound = host.createTimer();
  bound->setHandler([&] { bound->stop(); });
  bound->start(10000);
  host.pumpOnce();
  EXPECT_EQ(got, "");  // nothing came: the watch stays quiet
  for (const std::string word : {"wake", "again"}) {
    SCOPED_TRACE(word);
    // The target counts from what is already there: 0 + 4 for the first word, then 4 + 5 for the
    // second. The second round shows that the watch still works after it has fired once.
    const size_t wanted = got.size() + word.size();
    this->rig().farEndSends(word);
    while (got.size() < wanted && bound->isActive()) host.pumpUntilEvent();
    EXPECT_TRUE(bound->isActive()) << "the time-out came first: input did not wake the host";
  }
  EXPECT_EQ(got, "wakeagain");
  watch->stop();
}

TYPED_TEST(SerialPortContract, OneHolderAtATime) {
  auto first = this->openPort();
  auto second = this->rig().makePort();
  EXPECT_FALSE(second->open(this->rig().devicePath()));
  EXPECT_FALSE(second->isOpen());
  EXPECT_EQ(second->openError(), OpenError::InUse);
  EXPECT_EQ(second->lastError(), portInUseText(this->rig().devicePath()));
  // Closing must release the device, and the refused object must be usable again: the same
  // `second` now opens it.
  first->close();
  EXPECT_TRUE(second->open(this->rig().devicePath())) << second->lastError().english();
}

TYPED_TEST(SerialPortContract, AMissingDeviceIsNamed) {
  // The path is fetched before the open because the fake rig arms its failure inside this call.
  const std::string missing = this->rig().missingDevicePath();
  auto port = this->rig().makePort();
  EXPECT_FALSE(port->open(missing));
  EXPECT_FALSE(port->isOpen());
  EXPECT_EQ(port->openError(), OpenError::NoSuchDevice);
  EXPECT_EQ(port->lastError(), noSuchDeviceText(missing));
  EXPECT_EQ(port->inputDescriptor(), -1);
}

TYPED_TEST(SerialPortContract, AClosedPortRefusesEveryOperationNamingTheDevice) {
  auto port = this->openPort();
  port->close();
  EXPECT_FALSE(port->isOpen());
  EXPECT_EQ(port->inputDescriptor(), -1);
  // The port must still know its device's name after close(), since the refusals below have to
  // begin with it.
  const std::string notOpen = portNotOpenText(this->rig().devicePath()).english();
  uint8_t byte = 'x';
  size_t count = 0;
  EXPECT_FALSE(port->bytesWaiting(count));
  // rfind with position 0 is a test for a prefix, so the message may go on after the common text.
  EXPECT_EQ(port->lastError().english().rfind(notOpen, 0), 0u) << port->lastError().english();
  EXPECT_FALSE(port->read(&byte, 1, count));
  EXPECT_EQ(port->lastError().english().rfind(notOpen, 0), 0u) << port->lastError().english();
  EXPECT_FALSE(port->write(&byte, 1));
  EXPECT_EQ(port->lastError().english().rfind(notOpen, 0), 0u) << port->lastError().english();
  EXPECT_FALSE(port->drain());
  EXPECT_EQ(port->lastError().english().rfind(notOpen, 0), 0u) << port->lastError().english();
}

}  // namespace
}  // namespace quilltest
