// The real-time host on Windows. The Windows port offers no descriptor to wait
// on, so the link sees input on its poller's ticks; between them the host
// sleeps until the next timer is due instead of spinning.
#include <windows.h>

#include <chrono>

#include "real_time_event_host.h"

namespace quill {

int64_t RealTimeEventHost::nowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Descriptors cannot be waited on here; watches on them never fire.
bool RealTimeEventHost::dispatch(const struct timespec*) { return fireDueTimers(); }

void RealTimeEventHost::pumpOnce() { dispatch(nullptr); }

void RealTimeEventHost::pumpUntilEvent() {
  if (dispatch(nullptr)) return;
  const auto next = nextTimerDueMs();
  if (!next) return;
  const int64_t left = *next - nowMs();
  if (left > 0) Sleep(static_cast<DWORD>(left));
  dispatch(nullptr);
}

}  // namespace quill
