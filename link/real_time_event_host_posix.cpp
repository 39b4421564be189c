/*
 * Waits in ppoll for watched input, then runs the handlers of ready descriptors and after them the
 * due timers. The result tells whether either kind fired.
 */
#include "real_time_event_host.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <ctime>
#include <vector>

namespace quill {

bool RealTimeEventHost::dispatch(std::chrono::nanoseconds wait) {
  const std::vector<int> descriptors = watchedDescriptors();
  std::vector<pollfd> fds;
  for (int fd : descriptors) fds.push_back({fd, POLLIN, 0});
  bool fired = false;
  // Stays zero for a wait that is negative because the timer is overdue. A wait of 1.5 s becomes 1
  // and 500000000.
  timespec timeout{0, 0};
  if (wait.count() > 0) {
    timeout.tv_sec = static_cast<time_t>(wait.count() / 1000000000);
    timeout.tv_nsec = static_cast<long>(wait.count() % 1000000000);
  }
  if (!fds.empty() || wait.count() > 0) {
    const int n = ::ppoll(fds.data(), fds.size(), &timeout, nullptr);
    // EINTR: a signal woke us early; the callers' loops look again.
    if (n > 0) {
      fired = fireReadyInputs([&](int fd) {
        auto it = std::find_if(fds.begin(), fds.end(), [&](const pollfd& p) { return p.fd == fd; });
        // Tests for more than POLLIN, so a hang-up or an error reaches the handler too.
        return it != fds.end() && it->revents != 0;
      });
    }
  }
  // Timers come first in the expression, or fired input would skip them.
  return fireDueTimers() || fired;
}

}  // namespace quill
