// The timer and input-watch bookkeeping shared by the hosts that own their
// clock: the real-time host on the steady clock and the virtual host of the tests.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "event_host.h"

namespace quill {

class TimerQueueHost : public EventHost {
 public:
  TimerQueueHost() = default;
  ~TimerQueueHost() override;
  TimerQueueHost(const TimerQueueHost&) = delete;
  TimerQueueHost& operator=(const TimerQueueHost&) = delete;

  // The timers and watches must not outlive the host.
  std::unique_ptr<Timer> createTimer() override;
  std::unique_ptr<InputWatch> createInputWatch() override;

 protected:
  // Fires every active timer whose time has come, each at most once, earliest
  // first. A repeating timer that fell behind skips the ticks it missed.
  bool fireDueTimers();
  std::optional<int64_t> nextTimerDueMs() const;
  // Timers picked by name (Timer::setName), for skipping ticks.
  using TimerNames = std::function<bool(const std::string& name)>;
  // The earliest due time of the active timers that `leaveOut` does not pick.
  std::optional<int64_t> nextTimerDueMs(const TimerNames& leaveOut) const;
  // Moves each active timer `pick` picks that is due before `atMs` on to its
  // first tick at or after it, as if the ticks between had run.
  void skipTicksBefore(int64_t atMs, const TimerNames& pick);
  // The descriptors of the active watches, each once.
  std::vector<int> watchedDescriptors() const;
  // Runs the handler of every active watch whose descriptor `ready` names,
  // each at most once, oldest watch first.
  bool fireReadyInputs(const std::function<bool(int descriptor)>& ready);

 private:
  class QueueTimer;
  class QueueWatch;
  friend class QueueTimer;
  friend class QueueWatch;

  std::vector<QueueTimer*> timers_;
  std::vector<QueueWatch*> watches_;
  uint64_t nextSerial_ = 1;
};

}  // namespace quill
