// An EventHost on the steady clock for programs without a GUI event loop
// (the command-line tool) and for tests against real devices.
#pragma once

#include "timer_queue_host.h"

namespace quill {

class RealTimeEventHost : public TimerQueueHost {
 public:
  RealTimeEventHost() = default;

  void pumpOnce() override;
  // Sleeps until the next timer is due, then fires what is due. With no
  // timer running nothing could ever wake it, so it returns at once.
  void pumpUntilEvent() override;
  int64_t nowMs() const override;
};

}  // namespace quill
