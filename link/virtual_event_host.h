// An EventHost on a virtual clock for tests: time moves only when a wait has
// nothing left to do, straight to the next timer or scheduled event, so a
// 33-second give-up runs in milliseconds and always the same way.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "timer_queue_host.h"

namespace quill {

class VirtualEventHost : public TimerQueueHost {
 public:
  explicit VirtualEventHost(int64_t startMs = 0) : nowMs_(startMs) {}

  int64_t nowMs() const override { return nowMs_; }
  // Runs what is due now (scheduled events first, then timers). Time stands still.
  void pumpOnce() override;
  // Runs what is due now; if nothing is, moves the clock to the next timer or
  // event and runs that. Throws std::logic_error when nothing is pending at
  // all, since a real program would then sleep forever.
  void pumpUntilEvent() override;

  // Runs `action` inside the pump that reaches `atMs` (now, if it has passed).
  void schedule(int64_t atMs, std::function<void()> action);
  void scheduleAfter(int64_t delayMs, std::function<void()> action) {
    schedule(nowMs_ + delayMs, std::move(action));
  }
  // Moves the clock forward to `atMs`, running everything due on the way.
  void advanceTo(int64_t atMs);

  // For runs over hours of virtual time (the fuzzer): pumpUntilEvent leaves
  // out the ticks of the timers `idle` picks by name while it picks them,
  // which vouches that those ticks would find nothing to do (a poller with
  // nothing waiting) until the next other timer or event. The ticks that do
  // run come when they would have come.
  void setIdleTimers(TimerNames idle) { idle_ = std::move(idle); }

  // A stand-in for a device's descriptor: watches on the number it returns
  // fire at every pump while `hasInput` says so (after the scheduled events,
  // before the timers), as poll() would report a real one readable.
  int addInputSource(std::function<bool()> hasInput);
  void removeInputSource(int descriptor);

 private:
  bool runDue();
  std::optional<int64_t> nextDueMs(const TimerNames& leaveOut) const;

  int64_t nowMs_;
  uint64_t nextSerial_ = 0;
  std::map<std::pair<int64_t, uint64_t>, std::function<void()>> events_;
  std::map<int, std::function<bool()>> inputs_;
  int nextInput_ = 1000;
  TimerNames idle_;
};

}  // namespace quill
