// What the link needs of an event loop: timers and a message pump.
// The editor binds it to Qt; the command-line tool runs it on the steady clock;
// tests run it on a virtual clock, so a 33-second give-up takes milliseconds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace quill {

// A repeating timer. Its handler may stop it, which makes it a one-shot timer.
// Handlers run only inside EventHost::pumpOnce / pumpUntilEvent or the idle loop.
class Timer {
 public:
  virtual ~Timer() = default;
  // Off, set the interval, on: a restarted timer counts its full interval again.
  virtual void start(int intervalMs) = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
  virtual int intervalMs() const = 0;
  void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

 protected:
  void fire() {
    if (handler_) handler_();
  }

 private:
  std::function<void()> handler_;
};

class EventHost {
 public:
  virtual ~EventHost() = default;
  virtual std::unique_ptr<Timer> createTimer() = 0;
  // Dispatches what is pending (due timers, window messages) once. Never blocks.
  virtual void pumpOnce() = 0;
  // Sleeps until at least one event is due (a timer tick, input), then dispatches
  // what is pending. Costs no CPU while nothing happens.
  virtual void pumpUntilEvent() = 0;
  // Milliseconds on this host's clock (virtual in tests).
  virtual int64_t nowMs() const = 0;
};

}  // namespace quill
