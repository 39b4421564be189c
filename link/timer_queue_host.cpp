/*
 * Keeps lists of raw pointers to timers and watches, which enter them on construction and leave on
 * destruction, and fires them when a derived host, which supplies the clock, asks. One counter
 * hands out the serials that identify both kinds and the order numbers that break ties between
 * timers. Each firing function first collects the serials of what is due, then looks every one up
 * again before firing it, because a handler may stop, restart or delete the others.
 */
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
    // A new number at each start, so timers due at the same millisecond fire in the order they
    // were last started, not created.
    order_ = host_.nextSerial_++;
  }
  void stop() override { active_ = false; }
  bool isActive() const override { return active_; }
  int intervalMs() const override { return interval_; }
  void setName(const std::string& name) override { name_ = name; }
  const std::string& name() const { return name_; }

  void skipTo(int64_t atMs) {
    if (dueMs_ >= atMs) return;
    // The rounding below would divide by zero here.
    if (interval_ == 0) {
      dueMs_ = atMs;
      return;
    }
    // Rounds up to whole intervals, so the timer keeps its rhythm: due at 100 with interval 30,
    // skipping to 175 adds 3 * 30 and gives 190.
    dueMs_ += (atMs - dueMs_ + interval_ - 1) / interval_ * interval_;
  }

  uint64_t serial() const { return serial_; }
  uint64_t order() const { return order_; }
  int64_t dueMs() const { return dueMs_; }

  void tick(int64_t nowMs) {
    // The next due time is set before the handler runs, so a start() or stop() inside it has the
    // last word. Due at 100 with interval 50, a tick at 120 leads to 150, but one at 230 restarts
    // the rhythm at 280. With interval 0 the timer stays due.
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
  std::string name_;
};

class TimerQueueHost::QueueWatch : public InputWatch {
 public:
  explicit QueueWatch(TimerQueueHost& host) : host_(host), serial_(host.nextSerial_++) {
    host_.watches_.push_back(this);
  }
  ~QueueWatch() override {
    auto& list = host_.watches_;
    list.erase(std::remove(list.begin(), list.end(), this), list.end());
  }

  void watch(int descriptor) override { descriptor_ = descriptor; }
  void stop() override { descriptor_ = -1; }
  bool isActive() const override { return descriptor_ >= 0; }

  int descriptor() const { return descriptor_; }
  uint64_t serial() const { return serial_; }
  void ready() { fire(); }

 private:
  TimerQueueHost& host_;
  uint64_t serial_;
  int descriptor_ = -1;
};

TimerQueueHost::~TimerQueueHost() = default;

std::unique_ptr<Timer> TimerQueueHost::createTimer() { return std::make_unique<QueueTimer>(*this); }

std::unique_ptr<InputWatch> TimerQueueHost::createInputWatch() { return std::make_unique<QueueWatch>(*this); }

std::vector<int> TimerQueueHost::watchedDescriptors() const {
  std::vector<int> out;
  for (const QueueWatch* w : watches_)
    if (w->isActive() && std::find(out.begin(), out.end(), w->descriptor()) == out.end())
      out.push_back(w->descriptor());
  return out;
}

bool TimerQueueHost::fireReadyInputs(const std::function<bool(int)>& ready) {
  // Serials, not pointers: a handler may delete a watch and make another.
  std::vector<uint64_t> due;
  for (const QueueWatch* w : watches_)
    if (w->isActive() && ready(w->descriptor())) due.push_back(w->serial());
  bool fired = false;
  for (uint64_t serial : due) {
    auto it = std::find_if(watches_.begin(), watches_.end(), [&](QueueWatch* w) { return w->serial() == serial; });
    // An earlier handler may have stopped this watch, moved it to another descriptor or read the
    // input, so readiness is asked again.
    if (it == watches_.end() || !(*it)->isActive() || !ready((*it)->descriptor())) continue;
    (*it)->ready();
    fired = true;
  }
  return fired;
}

bool TimerQueueHost::fireDueTimers() {
  // Read once, so what falls due while handlers run waits for the next call.
  const int64_t now = nowMs();
  // Serials, not pointers: a handler may delete a timer and make another.
  std::vector<std::pair<std::pair<int64_t, uint64_t>, uint64_t>> due;
  // Sorts by due time, then start order; the serial only finds the timer again.
  for (QueueTimer* t : timers_)
    if (t->isActive() && t->dueMs() <= now) due.push_back({{t->dueMs(), t->order()}, t->serial()});
  std::sort(due.begin(), due.end());
  bool fired = false;
  for (const auto& entry : due) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](QueueTimer* t) { return t->serial() == entry.second; });
    if (it == timers_.end()) continue;
    QueueTimer* t = *it;
    // A handler that restarted this timer for later has taken it out of this round.
    if (!t->isActive() || t->dueMs() > now) continue;
    t->tick(now);
    fired = true;
  }
  return fired;
}

std::optional<int64_t> TimerQueueHost::nextTimerDueMs() const { return nextTimerDueMs({}); }

std::optional<int64_t> TimerQueueHost::nextTimerDueMs(const TimerNames& leaveOut) const {
  std::optional<int64_t> next;
  // The result may lie in the past when a timer is overdue.
  for (const QueueTimer* t : timers_)
    if (t->isActive() && (!leaveOut || !leaveOut(t->name())) && (!next || t->dueMs() < *next)) next = t->dueMs();
  return next;
}

void TimerQueueHost::skipTicksBefore(int64_t atMs, const TimerNames& pick) {
  for (QueueTimer* t : timers_)
    if (t->isActive() && pick(t->name())) t->skipTo(atMs);
}

}  // namespace quill
