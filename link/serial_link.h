// The one channel to the meter: the open port, the 30 ms poller that fills the
// receive buffer, the watch-pattern matcher, the '+' detector and the waits.
// Where the host can wait on the port, the poller's work also runs as soon as
// input arrives; the 30 ms tick stays as the fallback.
// Single-threaded: everything runs inside EventHost pumps.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>

#include "message.h"
#include "event_host.h"
#include "receive_buffer.h"

namespace quill {

class LinkUi;
class SerialPort;

class SerialLink {
 public:
  static constexpr int kPollIntervalMs = 30;
  static constexpr size_t kReceiveBufferSize = 30000;
  static constexpr size_t kResetThreshold = 1000;   // fill count above this resets
  // More received within one poll interval (from one tick to the next,
  // however many reads that takes) is a fault.
  static constexpr size_t kMaxBytesPerPoll = 10000;

  // Makes a fresh, closed port object; tests hand in fakes.
  using PortFactory = std::function<std::unique_ptr<SerialPort>()>;

  SerialLink(EventHost& host, LinkUi& ui, PortFactory factory = {});
  ~SerialLink();
  SerialLink(const SerialLink&) = delete;
  SerialLink& operator=(const SerialLink&) = delete;

  // A port name, "COM1".."COM8" in the menus, opens the device portDevicePath()
  // gives for it (QUILL_COMn, else the choice made in "Serial ports…", else
  // the system's port n); a device path opens that device.
  void OpenPort(const std::string& name);
  void ClosePort();
  // Opens and configures without starting the poller; isOpen() tells the outcome.
  // Shows no message when the open fails.
  void ConfigurePort(const std::string& name);
  // A port is held: opened, and not closed or lost since (the old platform's
  // port handle not -1).
  bool isOpen() const;

  // While held, a failed OpenPort keeps its box for the caller, which tells
  // it together with what it has to say itself (one box, not two in a row).
  void holdOpenFailure(bool hold) { holdOpenFailure_ = hold; }
  // The held box's text, once; empty when the last OpenPort showed its own
  // or did not fail.
  Message takeOpenFailure() { return std::exchange(heldOpenFailure_, Message()); }

  // Reads and drops whatever waits in the input now (an answer left over from
  // an earlier run), so that the next wait sees only what comes after it.
  // The trace says how much went; the count is returned.
  size_t discardInput();

  // Write without pumping. false (after "ERROR, No commport.") when no port is
  // open, and false when the write fails: the port is then lost (see portLost()).
  bool SendBytes(const uint8_t* bytes, size_t count);
  bool SendText(const std::string& text);
  // Writes and waits until the driver has put every byte on the line (firmware chunks).
  bool sendBytesAndDrain(const uint8_t* bytes, size_t count);

  // Returns false at once while the port is lost.
  bool WaitForText(const std::string& pattern, uint32_t timeoutMs);
  void Pause(uint32_t durationMs);

  // The one time-out (Timer2) that serves every wait, for waits of others
  // (the XMODEM reader): started afresh, or ended early so that the running
  // wait sees its time-out at once (Cancel).
  void startTimeout(uint32_t ms);
  void cancelWait();
  bool timedOut() const;

  // Pumping messages once.
  void pumpOnce();

  // Fill count 0, first byte 0; read index, pattern and flags stay. An
  // attached reader keeps its unread bytes (see ReceiveBuffer::reset).
  void resetReceiveBuffer() { buffer_.reset(); }

  bool plusFlag() const { return plusFlag_; }
  void setPlusFlag(bool on) { plusFlag_ = on; }
  const std::string& deviceName() const { return deviceName_; }

  // Timer1 is the poller, Timer2 the one-shot time-out; for tests.
  Timer& timer1() { return *timer1_; }
  Timer& timer2() { return *timer2_; }
  // Restarts Timer1 (the poller) and resets the receive buffer, as after a
  // successful OpenPort.
  void startPoller();

  // The port failed under us (read error, flood) since the last OpenPort.
  // The link has closed it and told the user; operations end as on a time-out.
  bool portLost() const { return portLost_; }
  // The loss was the link's own stop on a flood, not a failing port.
  bool flooded() const { return flooded_; }
  // While set, the loss's box goes here instead of to the user (an operation
  // tells it with its ending); empty: shown at once.
  using FailureReporter = std::function<void(const Message& caption, const Message& text)>;
  void setFailureReporter(FailureReporter reporter) { failureReporter_ = std::move(reporter); }

  // Receive buffer, for the XMODEM sender's ReadByte.
  size_t fillCount() const { return buffer_.fill(); }
  uint8_t receivedByte(size_t index) const { return buffer_.at(index); }
  size_t readIndex() const { return buffer_.readIndex(); }
  void setReadIndex(size_t index) { buffer_.setReadIndex(index); }
  // Attaches the reader at `index` / lets the resets drop everything again.
  void beginReading(size_t index) { buffer_.beginReading(index); }
  void endReading() { buffer_.endReading(); }

  // Why the last ConfigurePort could not open the port, in the port's words.
  const Message& lastOpenError() const { return lastOpenError_; }

  // The poller; public for tests that tick it themselves.
  // A tick starts a new poll interval, then polls.
  void Timer1Timer();

  EventHost& host() { return host_; }
  LinkUi& ui() { return ui_; }

 private:
  // The poller's work when the host reports input between ticks.
  void inputArrived();
  void Timer2Timer();
  void WatchIncoming(uint8_t byte);
  // The port failed under us: closes it and tells the user why, in its words.
  void lostConnection();
  void fail(const Message& what, bool flood = false);
  void closeQuietly();
  // Moves everything waiting into the receive buffer; false when nothing was.
  bool poll();
  void watchInput();

  EventHost& host_;
  LinkUi& ui_;
  PortFactory factory_;
  std::unique_ptr<SerialPort> port_;
  std::unique_ptr<Timer> timer1_;
  std::unique_ptr<Timer> timer2_;
  std::unique_ptr<InputWatch> inputWatch_;  // null when the host cannot wait on input
  std::string deviceName_;

  // Unread bytes an attached reader may keep over a reset: with one poll's
  // maximum on top they still fit.
  ReceiveBuffer buffer_{kReceiveBufferSize, kReceiveBufferSize - kMaxBytesPerPoll};
  size_t receivedThisInterval_ = 0;
  Message lastOpenError_;

  std::string pattern_;
  int matchIndex_ = 0;
  bool matched_ = false;
  bool plusFlag_ = false;
  bool portLost_ = false;
  bool flooded_ = false;
  FailureReporter failureReporter_;
  bool holdOpenFailure_ = false;
  Message heldOpenFailure_;
};

}  // namespace quill
