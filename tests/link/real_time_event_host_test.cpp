// The real-time host of each platform sleeps until its timer is due.
#include "real_time_event_host.h"

#include <gtest/gtest.h>

namespace quilltest {
namespace {

using namespace quill;

TEST(RealTimeEventHost, SleepsUntilTheTimerIsDue) {
  RealTimeEventHost host;
  auto timer = host.createTimer();
  int fired = 0;
  timer->setHandler([&] {
    ++fired;
    timer->stop();
  });
  const int64_t start = host.nowMs();
  timer->start(20);
  host.pumpOnce();  // never blocks: nothing is due yet
  EXPECT_EQ(fired, 0);
  int pumps = 0;
  while (timer->isActive()) {
    host.pumpUntilEvent();
    ++pumps;
  }
  EXPECT_EQ(fired, 1);
  EXPECT_GE(host.nowMs() - start, 20);
  // Slept rather than spun: a handful of wake-ups at most.
  EXPECT_LE(pumps, 5);
}

}  // namespace
}  // namespace quilltest
