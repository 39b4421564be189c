// The real-time host on Windows: it sleeps in WaitForMultipleObjects on the
// watched handles (the port's standing read signals one when input comes)
// until input comes or the next timer is due.
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "real_time_event_host.h"
#include "wait_handle_win32.h"

namespace quill {

bool RealTimeEventHost::dispatch(std::chrono::nanoseconds wait) {
  using namespace std::chrono;
  // Rounded up: waking before the timer is due would only mean another round.
  const DWORD waitMs = static_cast<DWORD>(ceil<milliseconds>(std::max(wait, nanoseconds(0))).count());
  std::vector<HANDLE> handles;
  for (int descriptor : watchedDescriptors()) handles.push_back(handleOfDescriptor(descriptor));
  bool fired = false;
  if (!handles.empty()) {
    const DWORD count = static_cast<DWORD>(std::min<size_t>(handles.size(), MAXIMUM_WAIT_OBJECTS));
    const DWORD woken = WaitForMultipleObjects(count, handles.data(), FALSE, waitMs);
    // The wait names the first signalled handle; only those after it are
    // asked again (each question is a trip to Wine's server).
    std::vector<int> ready;
    if (woken >= WAIT_OBJECT_0 && woken < WAIT_OBJECT_0 + count) {
      const DWORD first = woken - WAIT_OBJECT_0;
      for (DWORD i = first; i < count; ++i)
        if (i == first || WaitForSingleObject(handles[i], 0) == WAIT_OBJECT_0)
          ready.push_back(descriptorOfHandle(handles[i]));
    }
    fired = fireReadyInputs(
        [&](int descriptor) { return std::find(ready.begin(), ready.end(), descriptor) != ready.end(); });
  } else if (waitMs > 0) {
    Sleep(waitMs);
  }
  return fireDueTimers() || fired;
}

}  // namespace quill
