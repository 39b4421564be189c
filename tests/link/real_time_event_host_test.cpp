// The real-time host of each platform sleeps until its timer is due, and
// input on a watched descriptor wakes it (on Windows: a signalled handle).
#include "real_time_event_host.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#ifdef _WIN32
#include <windows.h>

#include "wait_handle_win32.h"
#else
#include <unistd.h>
#endif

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

#ifndef _WIN32
TEST(RealTimeEventHost, InputOnADescriptorEndsTheSleepBeforeTheTimer) {
  RealTimeEventHost host;
  int pipeFds[2];
  ASSERT_EQ(::pipe(pipeFds), 0);
  std::vector<std::string> seen;
  auto watch = host.createInputWatch();
  watch->setHandler([&] {
    char c;
    if (::read(pipeFds[0], &c, 1) == 1) seen.push_back(std::string("read ") + c);
  });
  watch->watch(pipeFds[0]);
  auto timer = host.createTimer();
  timer->setHandler([&] {
    seen.push_back("timer");
    timer->stop();
  });
  timer->start(5000);
  std::thread writer([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    (void)!::write(pipeFds[1], "x", 1);
  });
  host.pumpUntilEvent();
  writer.join();
  EXPECT_EQ(seen, std::vector<std::string>{"read x"});
  EXPECT_TRUE(timer->isActive());
  watch->stop();
  (void)!::write(pipeFds[1], "y", 1);
  host.pumpOnce();  // a stopped watch sees nothing
  EXPECT_EQ(seen.size(), 1u);
  ::close(pipeFds[0]);
  ::close(pipeFds[1]);
}
#else
TEST(RealTimeEventHost, ASignalledHandleEndsTheSleepBeforeTheTimer) {
  RealTimeEventHost host;
  HANDLE input = CreateEventW(nullptr, TRUE, FALSE, nullptr);
  ASSERT_NE(input, nullptr);
  std::vector<std::string> seen;
  auto watch = host.createInputWatch();
  ASSERT_NE(watch, nullptr);
  // Like a port's standing read: the handler takes the input and the handle
  // is no longer signalled.
  watch->setHandler([&] {
    seen.push_back("input");
    ResetEvent(input);
  });
  watch->watch(descriptorOfHandle(input));
  auto timer = host.createTimer();
  timer->setHandler([&] {
    seen.push_back("timer");
    timer->stop();
  });
  timer->start(5000);
  std::thread signaller([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    SetEvent(input);
  });
  host.pumpUntilEvent();
  signaller.join();
  EXPECT_EQ(seen, std::vector<std::string>{"input"});
  EXPECT_TRUE(timer->isActive());
  host.pumpOnce();  // handled: no longer signalled
  EXPECT_EQ(seen.size(), 1u);
  watch->stop();
  SetEvent(input);
  host.pumpOnce();  // a stopped watch sees nothing
  EXPECT_EQ(seen.size(), 1u);
  CloseHandle(input);
}
#endif

}  // namespace
}  // namespace quilltest
