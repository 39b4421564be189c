/*
 * Drives the serial link with a fake device and a virtual clock, so that times can be checked to
 * the millisecond. Bytes are injected at once or for a later time; Pause and WaitForText advance
 * the clock, and the link collects the bytes on a tick of 30 ms or, where the device signals
 * arrival, immediately. Each byte goes through the matcher and into the receive buffer, which is
 * reset once it holds more than 1000. Problems end up as boxes in the recording UI, and a lost
 * port also ends a running wait.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "fake_serial_device.h"
#include "recording_ui.h"
#include "scoped_env.h"
#include "serial_link.h"
#include "virtual_event_host.h"

namespace quilltest {
namespace {

using namespace quill;

class SerialLinkTest : public ::testing::Test {
 protected:
  ScopedEnv com3{"QUILL_COM3", "/dev/fake3"};

  // Also demands that no box is waiting, so a test that opens repeatedly has to clear the boxes in
  // between.
  void open() {
    link.OpenPort("COM3");
    ASSERT_TRUE(link.isOpen());
    ASSERT_TRUE(ui.boxes.empty());
  }

  VirtualEventHost host;
  FakeSerialDevice device;
  RecordingUi ui;
  // Declared last because it works with the host, device and UI above, so it is built after them
  // and destroyed before them.
  SerialLink link{host, ui, device.factory()};
};

struct MatchCase {
  const char* pattern;
  std::vector<std::string> polls;  // what arrives before each of the following polls
  bool matched;
};

// A byte that breaks a partial match is dropped, not tried as a new start. In "WWelcome" the
// second W breaks the match begun by the first, and "elcome" cannot start one. In "Flash!Flash?"
// the '!' takes the break, so the following F starts afresh.
TEST_F(SerialLinkTest, MatcherTakesNoBreakingByteAsANewStart) {
  const MatchCase cases[] = {
      {"Welcome", {"WWelcome"}, false},
      {"Welcome", {"WelWelcome"}, false},
      {"Welcome", {"xxWelcome"}, true},
      {"Welcome", {"Wel", "come"}, true},  // split over two polls
      {"Welcome", {"Wel", "xcome"}, false},
      {"root@vmq:~# ", {"sync\r\n", "root@vmq:~# "}, true},
      {"Flash?", {"Flash!Flash?"}, true},
  };
  open();
  for (const MatchCase& c : cases) {
    // Always moves on to the next multiple of 30: from 1000 to 1020, and from 30 to 60. The
    // arrival times below then have a fixed distance to the polls.
    host.advanceTo((host.nowMs() / 30 + 1) * 30);  // start on a poll
    const int64_t start = host.nowMs();
    // The pieces arrive 10 ms after a poll, so each is read by a poll of its own. Two pieces come
    // at 10 and 40, are read at 30 and 60, and the wait takes 60 ms.
    for (size_t i = 0; i < c.polls.size(); ++i)
      device.injectAt(host, start + 10 + 30 * static_cast<int64_t>(i), c.polls[i]);
    EXPECT_EQ(link.WaitForText(c.pattern, 1000), c.matched) << c.pattern << " " << c.polls[0];
    const int64_t waited = host.nowMs() - start;
    if (c.matched)
      EXPECT_EQ(waited, 30 * static_cast<int64_t>(c.polls.size())) << "ends at the poll that completes it";
    else
      EXPECT_EQ(waited, 1000);
    EXPECT_FALSE(link.timer2().isActive());
  }
}

TEST_F(SerialLinkTest, PlusFlagIsSetByEveryPlusWhateverTheMatcher) {
  open();
  device.inject("ab+");
  EXPECT_TRUE(link.WaitForText("ab+", 1000));
  EXPECT_TRUE(link.plusFlag());  // also as part of the awaited text
  // The link does not clear the flag by itself here, so it has to be reset before the second '+'
  // can prove anything.
  link.setPlusFlag(false);
  device.inject("x+");  // the pattern stays matched: no comparing, but '+' counts
  link.Pause(100);
  EXPECT_TRUE(link.plusFlag());
}

TEST_F(SerialLinkTest, TimeOutThenAFreshPattern) {
  open();
  // The first wait ends halfway through the word. The second has to forget those three letters, or
  // "come" would complete the match at about 1200 instead of 1500.
  device.injectAt(host, 500, "Wel");
  EXPECT_FALSE(link.WaitForText("Welcome", 1000));
  EXPECT_EQ(host.nowMs(), 1000);
  device.injectAt(host, 1200, "come");
  device.injectAt(host, 1500, "Welcome");
  EXPECT_TRUE(link.WaitForText("Welcome", 1000));  // "come" alone does not finish the old start
  EXPECT_EQ(host.nowMs(), 1500);
}

TEST_F(SerialLinkTest, AnswerWaitingBeforeTheWaitIsArmedIsMatched) {
  open();
  // The bytes stay in the device until a poll fetches them, and the first poll is at 30, when the
  // wait is already armed.
  device.inject("root@vmq:~# ");
  EXPECT_TRUE(link.WaitForText("root@vmq:~# ", 1000));
  EXPECT_EQ(host.nowMs(), 30);
}

TEST_F(SerialLinkTest, PauseLastsItsDuration) {
  open();
  host.advanceTo(7);
  link.Pause(800);
  // Counted from the call at 7, not rounded to the ticks. Only the timer of the pause stops; the
  // poller goes on.
  EXPECT_EQ(host.nowMs(), 807);
  EXPECT_FALSE(link.timer2().isActive());
  EXPECT_TRUE(link.timer1().isActive());
}

TEST_F(SerialLinkTest, ResetAfterMoreThanAThousandBytes) {
  open();
  for (size_t count : {size_t{1000}, size_t{1001}}) {
    link.resetReceiveBuffer();
    // The last seven bytes are the pattern, so a match proves that the bytes were compared before
    // the reset. Exactly 1000 bytes stay in the buffer, 1001 empty it.
    device.inject(std::string(count - 7, 'x') + "Welcome");
    EXPECT_TRUE(link.WaitForText("Welcome", 1000)) << count;  // every byte went through the matcher
    EXPECT_EQ(link.fillCount(), count == 1000 ? 1000u : 0u) << count;
    EXPECT_EQ(link.receivedByte(0), count == 1000 ? 'x' : 0) << count;
  }
}

TEST_F(SerialLinkTest, TenThousandBytesAreReadOneMoreClosesThePort) {
  open();
  device.inject(std::string(10000, 'x'));
  // Long enough for the tick at 30, which takes all 10000 bytes in one go and is still within the
  // limit.
  link.Pause(40);
  EXPECT_TRUE(link.isOpen());
  EXPECT_EQ(device.waiting(), 0u);
  EXPECT_TRUE(ui.boxes.empty());

  // Arrives at 45 and is read at the tick of 60, so the wait started at 40 ends after some 20 ms
  // instead of ten seconds.
  device.injectAt(host, host.nowMs() + 5, std::string(10001, 'y'));
  const int64_t start = host.nowMs();
  EXPECT_FALSE(link.WaitForText("Welcome", 10000));
  EXPECT_LT(host.nowMs() - start, 100) << "the wait ends with the port";
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].caption, "");
  EXPECT_EQ(ui.boxes[0].text,
            "ERROR, Too much data arrived at once on 'COM3' (10001 bytes); the port was closed.");
  EXPECT_TRUE(link.portLost());
  EXPECT_FALSE(link.isOpen());
  EXPECT_FALSE(device.isOpen());
  EXPECT_FALSE(link.timer1().isActive());

  link.OpenPort("COM3");  // a new start forgets the loss
  EXPECT_TRUE(link.isOpen());
  EXPECT_FALSE(link.portLost());
}

TEST_F(SerialLinkTest, FailedReadOrWriteIsALostConnection) {
  struct Case {
    bool read;
    const char* text;
  } cases[] = {
      {true, "ERROR, Lost the connection on 'COM3': reading /dev/fake3 failed (Input/output error)."},
      {false, "ERROR, Lost the connection on 'COM3': writing to /dev/fake3 failed (Input/output error)."},
  };
  for (const Case& c : cases) {
    // Each round reopens the port after a loss; the old box and failure flags would make that open
    // fail its checks.
    ui.boxes.clear();
    device.failRead = device.failWrite = false;
    open();
    if (c.read) {
      device.failRead = true;
      // A waiting byte gives the poller something to read. The read fails inside Pause, while a
      // failed write is reported by SendText itself.
      device.inject("x");
      link.Pause(100);
    } else {
      device.failWrite = true;
      EXPECT_FALSE(link.SendText("sync\r"));
    }
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, c.text);
    EXPECT_TRUE(link.portLost());
    EXPECT_FALSE(device.isOpen());
    EXPECT_FALSE(link.WaitForText("x", 10000));  // ends at once while lost
  }
}

TEST_F(SerialLinkTest, OpenFailuresNameThePortAndTheCause) {
  device.openFailure = OpenError::NoSuchDevice;
  link.OpenPort("COM3");
  // Taken back so that the second attempt fails for its own reason, and the two boxes show two
  // different causes.
  device.openFailure = OpenError::None;
  device.heldByAnotherProgram = true;
  link.OpenPort("COM3");
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].caption, "");
  EXPECT_EQ(ui.boxes[0].text, "ERROR, Can't use comport 'COM3'.\nThere is no device /dev/fake3.");
  EXPECT_EQ(ui.boxes[1].text, "ERROR, Can't use comport 'COM3'.\n/dev/fake3 is in use by another program.");
  EXPECT_FALSE(link.isOpen());
  EXPECT_FALSE(link.timer1().isActive());
  EXPECT_EQ(link.deviceName(), "COM3");

  link.ConfigurePort("COM3");  // called directly: no message
  EXPECT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(link.lastOpenError().english(), "/dev/fake3 is in use by another program.");
}

// The cause line stays the port's own sentence with the device as its value,
// so a window shows the whole box in the user's language.
TEST_F(SerialLinkTest, AHeldOpenFailureKeepsItsCauseTranslatable) {
  device.openFailure = OpenError::NoSuchDevice;
  // While held, the failure goes into a message for the caller instead of a box. Taking it also
  // empties it, as the last check shows.
  link.holdOpenFailure(true);
  link.OpenPort("COM3");
  EXPECT_TRUE(ui.boxes.empty());
  const Message held = link.takeOpenFailure();
  ASSERT_TRUE(held.translatable());
  EXPECT_STREQ(held.context(), "SerialPort");
  ASSERT_EQ(held.arguments().size(), 2u);
  EXPECT_EQ(held.arguments()[1], Message("SerialPort", "There is no device %1.").arg("/dev/fake3"));
  EXPECT_TRUE(link.takeOpenFailure().empty());
}

TEST_F(SerialLinkTest, OpenCloseReopenAndSettings) {
  open();
  EXPECT_EQ(device.configuredBaud(), 115200);
  EXPECT_EQ(device.openedPath(), "/dev/fake3");
  link.OpenPort("COM3");  // open again: closed first, so our own lock is no obstacle
  EXPECT_TRUE(link.isOpen());
  EXPECT_EQ(device.openCount(), 2);
  link.ClosePort();
  EXPECT_FALSE(device.isOpen());
  EXPECT_FALSE(link.timer1().isActive());
  EXPECT_FALSE(link.SendText("sync\r"));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "ERROR, No commport.");

  // The two failures are reported separately, which adds two boxes to the one already there, and
  // neither of them closes the port.
  device.failStateRead = device.failStateSet = true;
  link.OpenPort("COM3");
  ASSERT_EQ(ui.boxes.size(), 3u);
  EXPECT_EQ(ui.boxes[1].text, "ERROR, Can't get commport state.");
  EXPECT_EQ(ui.boxes[2].text, "ERROR, Can't set commport state.");
  EXPECT_TRUE(link.isOpen());  // the port stays open with the driver's settings
  EXPECT_TRUE(link.timer1().isActive());
}

TEST_F(SerialLinkTest, SendDoesNotPumpAndDrainWaitsForTheLine) {
  open();
  // Input is already waiting when the text is sent. A fill count of 0 afterwards shows that
  // sending ran no poll.
  device.inject("root@vmq:~# ");
  EXPECT_TRUE(link.SendText("+++TERMX\r"));
  EXPECT_EQ(link.fillCount(), 0u);
  const uint8_t chunk[3] = {1, 2, 3};
  EXPECT_TRUE(link.sendBytesAndDrain(chunk, 3));
  // One drain for two sends: SendText returns without waiting for the line.
  EXPECT_EQ(device.drainCount(), 1);
  EXPECT_EQ(device.writtenText(), std::string("+++TERMX\r") + "\x01\x02\x03");
}

TEST_F(SerialLinkTest, ResetKeepsWhatAnAttachedReaderHasNotRead) {
  open();
  device.inject(std::string(600, 'a'));
  link.Pause(31);
  // With 590 of the 600 bytes read, 10 are left. The next 500 bring the total to 1100, over the
  // limit of 1000, and the reset keeps 10 + 500 = 510, moved to the front with the index at 0.
  link.beginReading(590);
  device.inject(std::string(500, 'b'));
  link.Pause(30);  // 1100 bytes: the poller resets
  EXPECT_EQ(link.fillCount(), 510u);
  EXPECT_EQ(link.readIndex(), 0u);
  EXPECT_EQ(link.receivedByte(0), 'a');
  EXPECT_EQ(link.receivedByte(10), 'b');
  // Once the reader has let go, the same reset keeps nothing.
  link.endReading();
  link.resetReceiveBuffer();
  EXPECT_EQ(link.fillCount(), 0u);
}

TEST_F(SerialLinkTest, ArrivalRunsThePollerAtOnceAndTheTickStays) {
  device.signalArrival(host);
  open();
  device.injectAt(host, 10, "Wel");
  device.injectAt(host, 12, "come");
  EXPECT_TRUE(link.WaitForText("Welcome", 1000));
  EXPECT_EQ(host.nowMs(), 12);  // not at the tick of 30
  EXPECT_TRUE(link.timer1().isActive());

  device.readyWithNothing = true;  // wakes with nothing to read: left to the ticks
  // Starts at 12 and has to last its full 100 ms, although the device keeps reporting input that
  // is not there.
  link.Pause(100);
  EXPECT_EQ(host.nowMs(), 112);
  device.injectAt(host, 115, "Hello");
  EXPECT_TRUE(link.WaitForText("Hello", 1000));
  // 120 is still a multiple of 30, so the extra polls at 10 and 12 did not shift the ticks.
  EXPECT_EQ(host.nowMs(), 120) << "seen at the next tick";

  link.ClosePort();
  device.readyWithNothing = false;
  device.inject("late");
  host.advanceTo(200);
  EXPECT_EQ(link.fillCount(), 0u);
  // All four bytes of "late" are still in the device: after the close neither a tick nor an
  // arrival reads them.
  EXPECT_EQ(device.waiting(), 4u);
}

TEST_F(SerialLinkTest, FloodGuardCountsEveryReadFromOneTickToTheNext) {
  struct Arrival {
    int64_t atMs;
    size_t count;
  };
  struct Case {
    bool signalled;
    std::vector<Arrival> arrivals;
    size_t flooded;  // the count the message names, 0 for none
  } cases[] = {
      {true, {{5, 6000}, {10, 4000}}, 0},
      {true, {{5, 6000}, {10, 4001}}, 10001},
      {true, {{5, 6000}, {35, 6000}}, 0},  // a tick in between
      {true, {{5, 4000}, {10, 4000}, {20, 4000}}, 12000},
      {false, {{5, 6000}, {10, 6000}}, 12000},  // one tick reads both
      {false, {{5, 6000}, {35, 6000}}, 0},
  };
  // The count runs from tick to tick, at 30 and 60, and more than 10000 closes the port: 6000 +
  // 4000 passes, 6000 + 4001 does not. Arrivals at 5 and 35 have the tick at 30 between them, so
  // each is counted alone. Without signals both early arrivals are read together at 30, giving
  // 12000.
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.arrivals.size()) + " arrivals, flooded " + std::to_string(c.flooded));
    // A new clock for each case starts at 0, so the arrival times can be given as absolute values
    // and no count is carried over.
    VirtualEventHost clock;
    FakeSerialDevice line;
    RecordingUi seen;
    SerialLink flooded(clock, seen, line.factory());
    if (c.signalled) line.signalArrival(clock);
    flooded.OpenPort("/dev/fake");
    for (const Arrival& a : c.arrivals) line.injectAt(clock, a.atMs, std::string(a.count, 'x'));
    flooded.Pause(100);
    EXPECT_EQ(flooded.portLost(), c.flooded != 0);
    if (c.flooded) {
      ASSERT_EQ(seen.boxes.size(), 1u);
      EXPECT_EQ(seen.boxes[0].text, "ERROR, Too much data arrived at once on '/dev/fake' (" +
                                           std::to_string(c.flooded) + " bytes); the port was closed.");
    } else {
      EXPECT_TRUE(seen.boxes.empty());
    }
  }
}

}  // namespace
}  // namespace quilltest
