// What the real-time host does the same on every platform: its clock, and
// each pump as a dispatch that waits at most until the next timer is due.
#include "real_time_event_host.h"

#include <chrono>

namespace quill {

int64_t RealTimeEventHost::nowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void RealTimeEventHost::pumpOnce() { dispatch(std::chrono::nanoseconds(0)); }

void RealTimeEventHost::pumpUntilEvent() {
  if (dispatch(std::chrono::nanoseconds(0))) return;
  const auto next = nextTimerDueMs();
  if (!next) return;
  using namespace std::chrono;
  const auto due = steady_clock::time_point(milliseconds(*next));
  dispatch(duration_cast<nanoseconds>(due - steady_clock::now()));
}

}  // namespace quill
