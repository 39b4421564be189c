// What the link needs of an event loop: timers, a watch on the port's input
// and a message pump. The editor binds it to Qt; the command-line tool runs it
// on the steady clock; tests run it on a virtual clock, so a 33-second give-up
// takes milliseconds.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace quill {

// Something that runs a handler inside the pumps: a timer tick, input waiting.
class Dispatchable {
 public:
  virtual ~Dispatchable() = default;
  void setHandler(std::function<void()> handler) { handler_ = std::move(handler); }

 protected:
  void fire() {
    if (handler_) handler_();
  }

 private:
  std::function<void()> handler_;
};

// A repeating timer. Its handler may stop it, which makes it a one-shot timer.
// Handlers run only inside EventHost::pumpOnce / pumpUntilEvent or the idle loop.
class Timer : public Dispatchable {
 public:
  // Off, set the interval, on: a restarted timer counts its full interval again.
  virtual void start(int intervalMs) = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
  virtual int intervalMs() const = 0;
  // A host whose timers can be looked up by name (the editor's) takes it.
  virtual void setName(const std::string&) {}
};

// Wakes the pumps when a descriptor has input (or has hung up); on Windows the
// descriptor is a waitable handle, ready while signalled. The handler
// runs inside the pumps like a timer's, again at every pump while input is
// still waiting, so it must read what waits or stop the watch.
class InputWatch : public Dispatchable {
 public:
  virtual void watch(int descriptor) = 0;
  virtual void stop() = 0;
  virtual bool isActive() const = 0;
};

class EventHost {
 public:
  virtual ~EventHost() = default;
  virtual std::unique_ptr<Timer> createTimer() = 0;
  // nullptr when this host cannot wait on descriptors: input is then seen
  // only by whoever polls for it on a timer.
  virtual std::unique_ptr<InputWatch> createInputWatch() { return nullptr; }
  // Dispatches what is pending (due timers, input, window messages) once. Never blocks.
  virtual void pumpOnce() = 0;
  // Sleeps until at least one event is due (a timer tick, input), then dispatches
  // what is pending. Costs no CPU while nothing happens.
  virtual void pumpUntilEvent() = 0;
  // Milliseconds on this host's clock (virtual in tests).
  virtual int64_t nowMs() const = 0;
};

}  // namespace quill
