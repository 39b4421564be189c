#include "real_time_event_host.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <vector>

namespace quill {

int64_t RealTimeEventHost::nowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

bool RealTimeEventHost::dispatch(const timespec* timeout) {
  const std::vector<int> descriptors = watchedDescriptors();
  std::vector<pollfd> fds;
  for (int fd : descriptors) fds.push_back({fd, POLLIN, 0});
  bool fired = false;
  if (!fds.empty() || (timeout && (timeout->tv_sec > 0 || timeout->tv_nsec > 0))) {
    const int n = ::ppoll(fds.data(), fds.size(), timeout, nullptr);
    // EINTR: a signal woke us early; the callers' loops look again.
    if (n > 0) {
      fired = fireReadyInputs([&](int fd) {
        auto it = std::find_if(fds.begin(), fds.end(), [&](const pollfd& p) { return p.fd == fd; });
        return it != fds.end() && it->revents != 0;
      });
    }
  }
  return fireDueTimers() || fired;
}

void RealTimeEventHost::pumpOnce() {
  const timespec now{0, 0};
  dispatch(&now);
}

void RealTimeEventHost::pumpUntilEvent() {
  const timespec now{0, 0};
  if (dispatch(&now)) return;
  const auto next = nextTimerDueMs();
  if (!next) return;
  using namespace std::chrono;
  const auto due = steady_clock::time_point(milliseconds(*next));
  const auto left = duration_cast<nanoseconds>(due - steady_clock::now());
  timespec wait{0, 0};
  if (left.count() > 0) {
    wait.tv_sec = static_cast<time_t>(left.count() / 1000000000);
    wait.tv_nsec = static_cast<long>(left.count() % 1000000000);
  }
  dispatch(&wait);
}

}  // namespace quill
