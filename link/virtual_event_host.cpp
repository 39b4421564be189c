/*
 * Runs scheduled actions, input watches and timers against a clock that is a plain number. Each
 * pass of runDue() leaves the time alone; pumpUntilEvent() and advanceTo() move it forward between
 * passes, never back.
 */
#include "virtual_event_host.h"

#include <algorithm>
#include <stdexcept>

namespace quill {

void VirtualEventHost::schedule(int64_t atMs, std::function<void()> action) {
  // A past time becomes now, and the serial keeps actions of the same millisecond in scheduling
  // order.
  events_.emplace(std::make_pair(std::max(atMs, nowMs_), nextSerial_++), std::move(action));
}

bool VirtualEventHost::runDue() {
  bool ran = false;
  while (!events_.empty() && events_.begin()->first.first <= nowMs_) {
    // Taken out of the map before it runs, since it may schedule more; an action it adds for now
    // still runs in this loop.
    auto action = std::move(events_.begin()->second);
    events_.erase(events_.begin());
    action();
    ran = true;
  }
  if (!inputs_.empty()) {
    // The call stands left of `||` so that an earlier action cannot short-circuit it away; the
    // same holds for the timers below.
    ran = fireReadyInputs([this](int descriptor) {
            auto it = inputs_.find(descriptor);
            return it != inputs_.end() && it->second();
          }) ||
          ran;
  }
  return fireDueTimers() || ran;
}

int VirtualEventHost::addInputSource(std::function<bool()> hasInput) {
  const int descriptor = nextInput_++;
  inputs_[descriptor] = std::move(hasInput);
  return descriptor;
}

void VirtualEventHost::removeInputSource(int descriptor) { inputs_.erase(descriptor); }

void VirtualEventHost::pumpOnce() { runDue(); }

std::optional<int64_t> VirtualEventHost::nextDueMs(const TimerNames& leaveOut) const {
  auto next = nextTimerDueMs(leaveOut);
  if (!events_.empty() && (!next || events_.begin()->first.first < *next)) next = events_.begin()->first.first;
  return next;
}

void VirtualEventHost::pumpUntilEvent() {
  if (runDue()) return;
  auto next = idle_ ? nextDueMs(idle_) : std::nullopt;
  // An idle timer whose tick falls exactly on this time still runs.
  if (next) skipTicksBefore(*next, idle_);
  else next = nextDueMs({});  // only idle timers left: they tick as ever
  if (!next) throw std::logic_error("VirtualEventHost: a wait with nothing pending would sleep forever");
  nowMs_ = std::max(nowMs_, *next);
  runDue();
}

void VirtualEventHost::advanceTo(int64_t atMs) {
  for (;;) {
    runDue();
    auto next = nextTimerDueMs();
    if (!events_.empty() && (!next || events_.begin()->first.first < *next)) next = events_.begin()->first.first;
    // Checked before the clock moves, so something due at 120 stays pending when advancing to 100.
    if (!next || *next > atMs) break;
    // A zero-interval timer is due at every pump: let the clock move on.
    nowMs_ = *next > nowMs_ ? *next : nowMs_ + 1;
  }
  nowMs_ = std::max(nowMs_, atMs);
  runDue();
}

}  // namespace quill
