// An EventHost on the steady clock for programs without a GUI event loop
// (the command-line tool) and for tests against real devices.
#pragma once

#include <chrono>

#include "timer_queue_host.h"

namespace quill {

class RealTimeEventHost : public TimerQueueHost {
 public:
  RealTimeEventHost() = default;

  // Looks at the watched descriptors without waiting, then fires what is due.
  void pumpOnce() override;
  // Sleeps on the watched descriptors (poll() on POSIX; on Windows they are
  // handles) until input comes or the next timer is due, then dispatches.
  // With no timer running nothing is sure to ever wake it, so it only looks
  // and returns.
  void pumpUntilEvent() override;
  int64_t nowMs() const override;

 private:
  // Input first, then timers: both, as far as they are ready after waiting
  // at most `wait` for input.
  bool dispatch(std::chrono::nanoseconds wait);
};

}  // namespace quill
