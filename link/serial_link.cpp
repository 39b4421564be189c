/*
 * Runs one serial port on an event host and offers waits that keep events flowing. Timer1's ticks
 * and the input watch both lead to poll(), which fills the buffer and passes each new byte to
 * WatchIncoming; that sets the flag WaitForText loops on. Timer2 is the shared time-out, and its
 * being stopped means the time is up. Failed reads, writes and drains end in fail(), which
 * destroys the port object, so code must check isOpen() again after anything that can pump, poll
 * or send.
 */
#include "serial_link.h"

#include <algorithm>

#include "link_ui.h"
#include "meter_console.h"
#include "port_names.h"
#include "serial_port.h"
#include "serial_trace.h"

namespace {

}  // namespace

namespace quill {

SerialLink::SerialLink(EventHost& host, LinkUi& ui, PortFactory factory)
    : host_(host),
      ui_(ui),
      factory_(factory ? std::move(factory) : PortFactory(makeSystemSerialPort)),
      timer1_(host.createTimer()),
      timer2_(host.createTimer()),
      inputWatch_(host.createInputWatch()) {
  // Timer1 runs only while a port is open: a closed link's ticks did nothing.
  timer1_->setName("Timer1");
  timer2_->setName("Timer2");
  timer1_->setHandler([this] { Timer1Timer(); });
  timer2_->setHandler([this] { Timer2Timer(); });
  // The host may offer no input watch; Timer1's ticks then do all the reading.
  if (inputWatch_) inputWatch_->setHandler([this] { inputArrived(); });
}

// Closes without pumping events, unlike ClosePort(), so no handler runs on a half-destroyed link.
SerialLink::~SerialLink() { closeQuietly(); }

bool SerialLink::isOpen() const { return port_ && port_->isOpen(); }

void SerialLink::OpenPort(const std::string& name) {
  // Kept as given, for messages; ConfigurePort() resolves it to a device path.
  deviceName_ = name;
  heldOpenFailure_ = Message();
  if (isOpen()) ClosePort();
  pumpOnce();
  ConfigurePort(deviceName_);
  if (!isOpen()) {
    timer1_->stop();
    Message text = lastOpenError_.empty()
                       ? portText(QUILL_TRANSLATE_NOOP("SerialPort", "ERROR, Can't use comport '%1'.")).arg(name)
                       : portText(QUILL_TRANSLATE_NOOP("SerialPort", "ERROR, Can't use comport '%1'.\n%2"))
                             .arg(name)
                             .arg(lastOpenError_);
    // Either kept for later or shown, not both. The next OpenPort() clears a kept one.
    if (holdOpenFailure_) heldOpenFailure_ = text;
    else ui_.showMessage("", text);
    return;
  }
  startPoller();
}

void SerialLink::ConfigurePort(const std::string& name) {
  // A second handle on the same device would be refused by our own lock.
  closeQuietly();
  portLost_ = false;
  flooded_ = false;
  lastOpenError_ = Message();
  // Stays local until the open succeeds, so a failed attempt leaves port_ empty and isOpen()
  // false.
  auto port = factory_();
  if (!port->open(portDevicePath(name))) {
    lastOpenError_ = port->lastError();
    return;
  }
  port_ = std::move(port);
  // Trouble with the settings is shown, but the port stays open and polling starts.
  const ConfigureResult result = port_->configure(meter::kBaudRate);
  if (!result.stateRead)
    ui_.showMessage("", portText(QUILL_TRANSLATE_NOOP("SerialPort", "ERROR, Can't get commport state.")));
  if (!result.stateSet)
    ui_.showMessage("", portText(QUILL_TRANSLATE_NOOP("SerialPort", "ERROR, Can't set commport state.")));
}

void SerialLink::ClosePort() {
  if (!isOpen()) return;
  timer1_->stop();
  closeQuietly();
  resetReceiveBuffer();
  pumpOnce();
}

void SerialLink::closeQuietly() {
  // Before the close: a watch must never outlive its descriptor.
  if (inputWatch_) inputWatch_->stop();
  if (!port_) return;
  port_->close();
  port_.reset();
}

void SerialLink::startPoller() {
  timer1_->start(kPollIntervalMs);
  receivedThisInterval_ = 0;
  watchInput();
  resetReceiveBuffer();
}

// Called again on each tick, which re-arms a watch that inputArrived() has stopped. A negative
// descriptor means there is nothing to watch.
void SerialLink::watchInput() {
  if (!inputWatch_ || inputWatch_->isActive() || !isOpen()) return;
  const int descriptor = port_->inputDescriptor();
  if (descriptor >= 0) inputWatch_->watch(descriptor);
}

bool SerialLink::SendBytes(const uint8_t* bytes, size_t count) {
  if (!isOpen()) {
    ui_.showMessage("", portText(QUILL_TRANSLATE_NOOP("SerialPort", "ERROR, No commport.")));
    return false;
  }
  if (count == 0) return true;
  if (!port_->write(bytes, count)) {
    // Destroys port_, so nothing after this may use it.
    lostConnection();
    return false;
  }
  return true;
}

bool SerialLink::SendText(const std::string& text) {
  return SendBytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

bool SerialLink::sendBytesAndDrain(const uint8_t* bytes, size_t count) {
  if (!SendBytes(bytes, count)) return false;
  // A successful SendBytes() means that port_ still exists here.
  if (!port_->drain()) {
    lostConnection();
    return false;
  }
  return true;
}

size_t SerialLink::discardInput() {
  size_t dropped = 0;
  uint8_t scratch[4096];
  // Bounded: a line that never falls silent must not keep us here.
  while (isOpen() && dropped < kMaxBytesPerPoll) {
    size_t waiting = 0;
    size_t got = 0;
    if (!port_->bytesWaiting(waiting) ||
        (waiting > 0 && !port_->read(scratch, std::min(waiting, sizeof scratch), got))) {
      lostConnection();
      break;
    }
    // Covers silence as well: with nothing waiting the read is skipped and got stays 0.
    if (got == 0) break;
    dropped += got;
  }
  // Bytes polled earlier go too, except unread ones that an attached reader still needs.
  resetReceiveBuffer();
  if (dropped > 0)
    traceNote("discarded " + std::to_string(dropped) + " bytes that were waiting in the input (left from before)");
  return dropped;
}

bool SerialLink::WaitForText(const std::string& pattern, uint32_t timeoutMs) {
  // The pattern ends at its first zero byte: "AB\0C" waits for "AB".
  pattern_ = pattern.substr(0, pattern.find('\0'));
  matchIndex_ = 0;
  matched_ = pattern_.empty();  // nothing to wait for
  // Only bytes polled from here on are matched; what buffer_ already holds is not searched.
  startTimeout(timeoutMs);
  // A lost port has nothing more to say: end as on a time-out.
  while (!matched_ && !timedOut() && !portLost_) host_.pumpUntilEvent();
  cancelWait();
  if (!matched_) traceNote("\"" + pattern_ + "\" not seen within " + std::to_string(timeoutMs) + " ms");
  return matched_;
}

// Input is still read during the pause. Losing the port ends it early, because fail() stops
// Timer2.
void SerialLink::Pause(uint32_t durationMs) {
  startTimeout(durationMs);
  while (!timedOut()) host_.pumpUntilEvent();
}

// There is a single Timer2, so a wait started from a handler inside another wait takes over its
// time-out.
void SerialLink::startTimeout(uint32_t ms) {
  timer2_->stop();
  // The timer takes an int: 3000000000 ms is cut to 2147483647.
  timer2_->start(static_cast<int>(std::min<uint32_t>(ms, INT32_MAX)));
}

void SerialLink::cancelWait() { timer2_->stop(); }

// Also true after cancelWait(), so a caller that needs the outcome must look at matched_ instead.
bool SerialLink::timedOut() const { return !timer2_->isActive(); }

void SerialLink::pumpOnce() { host_.pumpOnce(); }

void SerialLink::Timer1Timer() {
  // Starts a new flood count before polling; the polls that input triggers until the next tick add
  // to it.
  receivedThisInterval_ = 0;
  if (!isOpen()) return;
  poll();
  watchInput();
}

void SerialLink::inputArrived() {
  // Only while the poller runs; and a descriptor that wakes us with nothing
  // to read (a hang-up the driver has not reported yet) is left to the ticks.
  if (!timer1_->isActive() || !isOpen() || !poll()) inputWatch_->stop();
}

bool SerialLink::poll() {
  bool readAny = false;
  // A tty hands out a few KB per read: read until nothing waits.
  for (;;) {
    size_t waiting = 0;
    if (!port_->bytesWaiting(waiting)) {
      lostConnection();
      return readAny;
    }
    if (waiting == 0) return readAny;
    // Checked before reading, and over all polls of the interval, so many small bursts count
    // together. Exactly the limit still passes.
    if (receivedThisInterval_ + waiting > kMaxBytesPerPoll) {
      fail(portText(QUILL_TRANSLATE_NOOP("SerialPort",
                                         "Too much data arrived at once on '%1' (%2 bytes); the port was closed."))
               .arg(deviceName_)
               .arg(std::to_string(receivedThisInterval_ + waiting)),
           true);
      return readAny;
    }
    size_t got = 0;
    // room() leaves space for the 0 that follows the bytes.
    if (!port_->read(buffer_.tail(), std::min(waiting, buffer_.room()), got)) {
      lostConnection();
      return readAny;
    }
    // Bytes were announced but none came; going round again could spin.
    if (got == 0) return readAny;
    readAny = true;
    receivedThisInterval_ += got;
    const size_t first = buffer_.fill();
    buffer_.added(got);
    // Matching comes before the reset below, which may drop or move these bytes. matchIndex_ lives
    // outside the buffer, so a match can span a reset or several reads.
    for (size_t i = first; i < buffer_.fill(); ++i) WatchIncoming(buffer_.at(i));
    if (buffer_.fill() > kResetThreshold) resetReceiveBuffer();
  }
}

void SerialLink::WatchIncoming(uint8_t byte) {
  if (!matched_ && !pattern_.empty()) {
    // For the pattern "OK", the bytes O, O, K take matchIndex_ to 1, 0 and 0, so there is no
    // match.
    if (byte == static_cast<uint8_t>(pattern_[static_cast<size_t>(matchIndex_)])) {
      ++matchIndex_;
      if (static_cast<size_t>(matchIndex_) == pattern_.size()) matched_ = true;
    } else {
      // The breaking byte does not start a new match.
      matchIndex_ = 0;
    }
  }
  // Noted whether or not a wait is running.
  if (byte == '+') plusFlag_ = true;
}

void SerialLink::Timer2Timer() {
  traceNote("time-out after " + std::to_string(timer2_->intervalMs()) + " ms (Timer2: a wait or a pause ran out)");
  // Stopping is what tells the waiting loop: timedOut() is true from here on.
  timer2_->stop();
}

void SerialLink::lostConnection() {
  // The reason is read from port_ now, before fail() destroys it.
  fail(portText(QUILL_TRANSLATE_NOOP("SerialPort", "Lost the connection on '%1': %2."))
           .arg(deviceName_)
           .arg(port_->lastError()));
}

void SerialLink::fail(const Message& what, bool flood) {
  if (portLost_) return;  // the first cause is the one to tell
  // Set before the clean-up, so a further failure report returns at once. ConfigurePort() clears
  // it for the next port.
  portLost_ = true;
  flooded_ = flood;
  timer1_->stop();
  closeQuietly();
  resetReceiveBuffer();
  // The running wait sees its time-out now.
  cancelWait();
  const Message text = portText(QUILL_TRANSLATE_NOOP("SerialPort", "ERROR, %1")).arg(what);
  // Told last, when the port is closed, the buffer reset and the wait cancelled, so whoever is
  // told finds the link in its final state.
  if (failureReporter_) failureReporter_(Message(), text);
  else ui_.showMessage(Message(), text);
}

}  // namespace quill
