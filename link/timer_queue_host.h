// The timer bookkeeping shared by the hosts that own their clock: the
// real-time host on the steady clock and the virtual host of the tests.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "event_host.h"

namespace quill {

class TimerQueueHost : public EventHost {
 public:
  TimerQueueHost() = default;
  ~TimerQueueHost() override;
  TimerQueueHost(const TimerQueueHost&) = delete;
  TimerQueueHost& operator=(const TimerQueueHost&) = delete;

  // The timers must not outlive the host.
  std::unique_ptr<Timer> createTimer() override;

 protected:
  // Fires every active timer whose time has come, each at most once, earliest
  // first. A repeating timer that fell behind skips the ticks it missed.
  bool fireDueTimers();
  std::optional<int64_t> nextTimerDueMs() const;

 private:
  class QueueTimer;
  friend class QueueTimer;

  std::vector<QueueTimer*> timers_;
  uint64_t nextSerial_ = 1;
};

}  // namespace quill
