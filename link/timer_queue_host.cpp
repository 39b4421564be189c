#include "timer_queue_host.h"

#include <algorithm>
#include <utility>

namespace quill {

class TimerQueueHost::QueueTimer : public Timer {
 public:
  explicit QueueTimer(TimerQueueHost& host) : host_(host), serial_(host.nextSerial_++) {
    host_.timers_.push_back(this);
  }
  ~QueueTimer() override {
    auto& list = host_.timers_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }

  void start(int intervalMs) override {
    interval_ = intervalMs > 0 ? intervalMs : 0;
    active_ = true;
    dueMs_ = host_.nowMs() + interval_;
    order_ = host_.nextSerial_++;
  }
  void stop() override { active_ = false; }
  bool isActive() const override { return active_; }
  int intervalMs() const override { return interval_; }

  uint64_t serial() const { return serial_; }
  uint64_t order() const { return order_; }
  int64_t dueMs() const { return dueMs_; }

  void tick(int64_t nowMs) {
    dueMs_ += interval_;
    if (dueMs_ <= nowMs && interval_ > 0) dueMs_ = nowMs + interval_;
    fire();
  }

 private:
  TimerQueueHost& host_;
  uint64_t serial_;
  uint64_t order_ = 0;
  bool active_ = false;
  int interval_ = 0;
  int64_t dueMs_ = 0;
};

TimerQueueHost::~TimerQueueHost() = default;

std::unique_ptr<Timer> TimerQueueHost::createTimer() { return std::make_unique<QueueTimer>(*this); }

bool TimerQueueHost::fireDueTimers() {
  const int64_t now = nowMs();
  // Serials, not pointers: a handler may delete a timer and make another.
  std::vector<std::pair<std::pair<int64_t, uint64_t>, uint64_t>> due;
  for (QueueTimer* t : timers_)
    if (t->isActive() && t->dueMs() <= now) due.push_back({{t->dueMs(), t->order()}, t->serial()});
  std::sort(due.begin(), due.end());
  bool fired = false;
  for (const auto& entry : due) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](QueueTimer* t) { return t->serial() == entry.second; });
    if (it == timers_.end()) continue;
    QueueTimer* t = *it;
    if (!t->isActive() || t->dueMs() > now) continue;
    t->tick(now);
    fired = true;
  }
  return fired;
}

std::optional<int64_t> TimerQueueHost::nextTimerDueMs() const {
  std::optional<int64_t> next;
  for (const QueueTimer* t : timers_)
    if (t->isActive() && (!next || t->dueMs() < *next)) next = t->dueMs();
  return next;
}

}  // namespace quill
