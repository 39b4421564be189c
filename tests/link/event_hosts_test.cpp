// The virtual clock's host and the deadline arithmetic on it.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "deadline.h"
#include "virtual_event_host.h"

namespace quilltest {
namespace {

using namespace quill;

TEST(VirtualEventHost, JumpsToTheNextTimerOrEventAndRunsEventsFirst) {
  VirtualEventHost host(1000);
  std::vector<std::pair<int64_t, char>> seen;
  auto poller = host.createTimer();
  poller->setHandler([&] { seen.push_back({host.nowMs(), 'T'}); });
  // Ticks fall due at 1030, 1060 and 1090, so the event at 1060 meets the second tick and must be
  // recorded before it.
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
    // Timers repeat until stopped; stopping inside the handler is what makes this one a one-shot.
    timeout->stop();
  });
  timeout->start(1000);
  host.advanceTo(900);
  timeout->stop();
  timeout->start(1000);  // counts again from 900
  // Runs what is due without moving the clock. The restarted timer is due at 900 + 1000 = 1900,
  // not at the first deadline of 1000.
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
  // Both timers are due at 10, and the first one's handler destroys the second. The host must
  // notice this within the same pump and not call the destroyed timer's handler.
  a->setHandler([&] { b.reset(); });
  a->start(10);
  b->start(10);
  host.pumpUntilEvent();
  EXPECT_EQ(bFired, 0);
  EXPECT_EQ(host.nowMs(), 10);
}

TEST(VirtualEventHost, InputWakesAWaitBetweenEventsAndTimers) {
  VirtualEventHost host;
  std::string waiting;
  std::vector<std::pair<int64_t, std::string>> seen;
  // The source counts as ready as long as text is waiting, so the watch handler has to clear the
  // text or it would stay ready.
  const int descriptor = host.addInputSource([&] { return !waiting.empty(); });
  auto watch = host.createInputWatch();
  watch->setHandler([&] {
    seen.push_back({host.nowMs(), "read " + waiting});
    waiting.clear();
  });
  auto tick = host.createTimer();
  tick->setHandler([&] { seen.push_back({host.nowMs(), "tick"}); });
  tick->start(30);
  host.schedule(12, [&] { waiting = "a"; });
  host.schedule(30, [&] { waiting = "b"; });
  host.pumpUntilEvent();
  EXPECT_EQ(host.nowMs(), 12);
  EXPECT_TRUE(seen.empty()) << "unwatched input is left alone";
  // Drops the unread text, so the new watch has nothing to report until the event at 20.
  waiting.clear();
  watch->watch(descriptor);
  host.schedule(20, [&] { waiting = "a"; });
  host.pumpUntilEvent();
  // At 30 the event supplies "b", the watch reads it, and the tick comes after both.
  host.pumpUntilEvent();
  watch->stop();
  host.schedule(40, [&] { waiting = "c"; });
  host.advanceTo(60);
  const std::vector<std::pair<int64_t, std::string>> expected = {
      {20, "read a"}, {30, "read b"}, {30, "tick"}, {60, "tick"}};
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(waiting, "c");
  host.removeInputSource(descriptor);
}

// The fuzzer's hours of silence: ticks that would find nothing are left out,
// and the first one that runs again comes at its usual time.
TEST(VirtualEventHost, IdleTimersSkipTheirTicksButKeepTheirPhase) {
  VirtualEventHost host;
  auto poll = host.createTimer();
  poll->setName("Poll");
  std::vector<int64_t> ticks;
  poll->setHandler([&] { ticks.push_back(host.nowMs()); });
  poll->start(30);
  auto timeout = host.createTimer();
  int pumps = 0;
  bool fired = false;
  timeout->setHandler([&] {
    fired = true;
    timeout->stop();
  });
  timeout->start(600);
  bool idle = true;
  // Just the timer named "Poll" may be skipped, and only while idle is true; the unnamed timeout
  // still counts.
  host.setIdleTimers([&](const std::string& name) { return name == "Poll" && idle; });
  host.schedule(500, [&] { idle = false; });
  while (!fired) {
    host.pumpUntilEvent();
    ++pumps;
  }
  EXPECT_EQ(ticks, (std::vector<int64_t>{510, 540, 570, 600}));
  // The pumps stop at 500, 510, 540, 570 and 600. The ticks from 30 to 480 cost none, 510 is the
  // 17th multiple of 30, and the last tick shares its pump with the timeout.
  EXPECT_EQ(pumps, 5);
}

TEST(Deadline, ExpiresAtItsTime) {
  VirtualEventHost host(500);
  Deadline deadline(host, 250);
  EXPECT_FALSE(deadline.expired());
  EXPECT_EQ(deadline.remaining(), 250);
  host.advanceTo(749);
  EXPECT_EQ(deadline.remaining(), 1);
  // Due at 500 + 250 = 750, and that very millisecond already counts as expired.
  host.advanceTo(750);
  EXPECT_TRUE(deadline.expired());
  EXPECT_EQ(deadline.remaining(), 0);
}

}  // namespace
}  // namespace quilltest
