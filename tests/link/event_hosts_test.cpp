#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "deadline.h"
#include "real_time_event_host.h"
#include "virtual_event_host.h"

namespace quill {
namespace {

TEST(VirtualEventHost, JumpsToTheNextTimerOrEventAndRunsEventsFirst) {
  VirtualEventHost host(1000);
  std::vector<std::pair<int64_t, char>> seen;
  auto poller = host.createTimer();
  poller->setHandler([&] { seen.push_back({host.nowMs(), 'T'}); });
  poller->start(30);
  host.schedule(1060, [&] { seen.push_back({host.nowMs(), 'E'}); });
  for (int i = 0; i < 3; ++i) host.pumpUntilEvent();  // the event and the tick at 1060 share a pump
  const std::vector<std::pair<int64_t, char>> expected = {
      {1030, 'T'}, {1060, 'E'}, {1060, 'T'}, {1090, 'T'}};
  EXPECT_EQ(seen, expected);
}

TEST(VirtualEventHost, OneShotRestartCountsFullIntervalAndPumpOnceKeepsTime) {
  VirtualEventHost host;
  auto timeout = host.createTimer();
  int fired = 0;
  timeout->setHandler([&] {
    ++fired;
    timeout->stop();
  });
  timeout->start(1000);
  host.advanceTo(900);
  timeout->stop();
  timeout->start(1000);  // counts again from 900
  host.pumpOnce();
  EXPECT_EQ(host.nowMs(), 900);
  while (timeout->isActive()) host.pumpUntilEvent();
  EXPECT_EQ(host.nowMs(), 1900);
  EXPECT_EQ(fired, 1);
  EXPECT_THROW(host.pumpUntilEvent(), std::logic_error);  // nothing could ever happen
}

TEST(VirtualEventHost, HandlerMayDestroyAnotherTimer) {
  VirtualEventHost host;
  auto a = host.createTimer();
  auto b = host.createTimer();
  int bFired = 0;
  b->setHandler([&] { ++bFired; });
  a->setHandler([&] { b.reset(); });
  a->start(10);
  b->start(10);
  host.pumpUntilEvent();
  EXPECT_EQ(bFired, 0);
  EXPECT_EQ(host.nowMs(), 10);
}

TEST(Deadline, ExpiresAtItsTime) {
  VirtualEventHost host(500);
  Deadline deadline(host, 250);
  EXPECT_FALSE(deadline.expired());
  EXPECT_EQ(deadline.remaining(), 250);
  host.advanceTo(749);
  EXPECT_EQ(deadline.remaining(), 1);
  host.advanceTo(750);
  EXPECT_TRUE(deadline.expired());
  EXPECT_EQ(deadline.remaining(), 0);
}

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
  while (timer->isActive()) host.pumpUntilEvent();
  EXPECT_EQ(fired, 1);
  EXPECT_GE(host.nowMs() - start, 20);
}

}  // namespace
}  // namespace quill
