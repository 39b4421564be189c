#include "real_time_event_host.h"

#include <chrono>
#include <thread>

namespace quill {

int64_t RealTimeEventHost::nowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void RealTimeEventHost::pumpOnce() { fireDueTimers(); }

void RealTimeEventHost::pumpUntilEvent() {
  if (fireDueTimers()) return;
  const auto next = nextTimerDueMs();
  if (!next) return;
  std::this_thread::sleep_until(std::chrono::steady_clock::time_point(std::chrono::milliseconds(*next)));
  fireDueTimers();
}

}  // namespace quill
