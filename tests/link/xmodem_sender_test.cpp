/*
 * Runs XmodemSend against a scripted receiver on a virtual clock and checks its result, the blocks
 * on the wire and the moments at which things happen. A fake device joins the two sides: the link
 * writes into it, the receiver answers through it, and the tests inject start bytes at set times.
 * Answers and injections must be arranged before the send, because they take effect while that
 * call runs. Some tests build a second device, link and receiver on the shared host, whose clock
 * runs on, so their times are counted from its present time.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fake_serial_device.h"
#include "fake_xmodem_receiver.h"
#include "recording_ui.h"
#include "serial_link.h"
#include "virtual_event_host.h"
#include "xmodem_padding.h"
#include "xmodem_sender.h"

namespace quilltest {
namespace {

using namespace quill;

constexpr uint8_t ACK = 0x06, NAK = 0x15, CAN = 0x18, EOT = 0x04;
const std::string kEcho(20, 'e');  // what the sender skips: the echo of the start command

// i * 7 alone repeats every 256 bytes. The i / 251 term breaks that, so byte 0 is 0 while byte 256
// is 1, and blocks in the wrong order would show.
std::vector<uint8_t> pattern(size_t length) {
  std::vector<uint8_t> data(length);
  for (size_t i = 0; i < length; ++i) data[i] = static_cast<uint8_t>(i * 7 + i / 251);
  return data;
}

class XmodemTest : public ::testing::Test {
 protected:
  XmodemTest() {
    link.OpenPort("/dev/fake");
    EXPECT_TRUE(link.isOpen());
  }
  int32_t send(const std::vector<uint8_t>& data) {
    start = host.nowMs();
    // The callback receives running totals of acknowledged bytes with padding included, such as
    // 128, 256, 384.
    return XmodemSend(link, data.data(), static_cast<int32_t>(data.size()),
                      [&](uint32_t acknowledged) { progress.push_back(acknowledged); });
  }
  // With no block sent this gives -1, so the tests that expect a late first block fail as well.
  int64_t firstBlockAt() const { return blockTimes.empty() ? -1 : blockTimes.front(); }
  // This replaces the receiver's answer to blocks with one that notes the time and acknowledges,
  // so it has to be called before send().
  void recordBlockTimes() {
    receiver.answerBlock = [&](const FakeXmodemReceiver::Block&, size_t) {
      blockTimes.push_back(host.nowMs());
      return std::vector<uint8_t>{ACK};
    };
  }

  // The order of these members matters: the link and the receiver are built from the host, device
  // and ui above them and are destroyed before them.
  VirtualEventHost host;
  FakeSerialDevice device;
  RecordingUi ui;
  SerialLink link{host, ui, device.factory()};
  FakeXmodemReceiver receiver{host, device, true};
  std::vector<uint32_t> progress;
  std::vector<int64_t> blockTimes;
  int64_t start = 0;
};

TEST_F(XmodemTest, LengthsAndModes) {
  struct Case {
    // The expected result is (length / 128 + 1) * 128, since at least one byte of padding is
    // added: 0 gives 128, 128 gives 256 and 1000 gives 1024.
    size_t length;
    uint8_t startByte;
    int32_t result;
    size_t blocks;
  } cases[] = {
      {0, 'C', 128, 1}, {128, 'C', 256, 2}, {200, 'C', 256, 2},
      {0, NAK, 128, 1}, {128, NAK, 256, 2}, {200, NAK, 256, 2}, {1000, NAK, 1024, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.length) + (c.startByte == 'C' ? " crc" : " sum"));
    FakeSerialDevice lineDevice;
    SerialLink line(host, ui, lineDevice.factory());
    line.OpenPort("/dev/fake");
    FakeXmodemReceiver rx(host, lineDevice, c.startByte == 'C');
    lineDevice.injectAt(host, host.nowMs() + 5, kEcho + static_cast<char>(c.startByte));
    const auto data = pattern(c.length);
    EXPECT_EQ(XmodemSend(line, data.data(), static_cast<int32_t>(data.size())), c.result);
    ASSERT_EQ(rx.sendings().size(), c.blocks);
    for (size_t i = 0; i < c.blocks; ++i) {
      EXPECT_EQ(rx.sendings()[i].number, i + 1);
      EXPECT_TRUE(rx.sendings()[i].checkOk);
      // A block is 3 header bytes, 128 data bytes and a check of 2 bytes for CRC or 1 for the
      // checksum.
      EXPECT_EQ(rx.sendings()[i].wireSize, c.startByte == 'C' ? 133u : 132u);
    }
    EXPECT_EQ(rx.accepted(), xmodemStored(data));
    EXPECT_EQ(rx.eotCount(), 1u);
    EXPECT_TRUE(rx.loose().empty());
    EXPECT_FALSE(line.timer2().isActive());
    // The 20 are the skipped echo. For 200 bytes in two blocks this makes 20 + 1 + 2 + 1 = 24.
    EXPECT_EQ(line.readIndex(), 20u + 1 + c.blocks + 1);  // start byte, one ACK per block and EOT
  }
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(XmodemTest, NakedBlockGoesAgainWithTheSameNumber) {
  receiver.answerBlock = [](const FakeXmodemReceiver::Block&, size_t sending) {
    // Sendings count from 0, so the second one is refused and the wire carries blocks 1, 2, 2, 3.
    // The repeat must not show in the progress, which still has three steps.
    return std::vector<uint8_t>{sending == 1 ? NAK : ACK};
  };
  device.injectAt(host, 5, kEcho + "C");
  const auto data = pattern(300);
  EXPECT_EQ(send(data), 384);
  ASSERT_EQ(receiver.sendings().size(), 4u);
  EXPECT_EQ(receiver.sendings()[1].number, 2);
  EXPECT_EQ(receiver.sendings()[2].number, 2);
  EXPECT_EQ(receiver.sendings()[1].data, receiver.sendings()[2].data);
  EXPECT_EQ(receiver.accepted(), xmodemStored(data));
  EXPECT_EQ(progress, (std::vector<uint32_t>{128, 256, 384}));
}

TEST_F(XmodemTest, BlockNumbersWrapFrom255To0) {
  device.injectAt(host, 5, kEcho + "C");
  // One byte short of 257 full blocks leaves room for the padding. A full 257 * 128 would need a
  // 258th block.
  const auto data = pattern(257 * 128 - 1);
  EXPECT_EQ(send(data), 257 * 128);
  ASSERT_EQ(receiver.sendings().size(), 257u);
  EXPECT_EQ(receiver.sendings()[254].number, 255);
  EXPECT_EQ(receiver.sendings()[255].number, 0);
  EXPECT_EQ(receiver.sendings()[256].number, 1);
  EXPECT_TRUE(receiver.sendings()[255].checkOk);
  EXPECT_EQ(receiver.accepted(), xmodemStored(data));
}

TEST_F(XmodemTest, LongTransferSurvivesThePollersReset) {
  // One ACK per block: past about 980 blocks the receive buffer has been reset.
  device.injectAt(host, 5, kEcho + "C");
  const auto data = pattern(1200 * 128 + 5);
  EXPECT_EQ(send(data), 1201 * 128);
  EXPECT_EQ(receiver.accepted(), xmodemStored(data));
  EXPECT_EQ(receiver.sendings().size(), 1201u);
}

TEST_F(XmodemTest, ReceiverCancels) {
  struct Case {
    const char* name;
    std::string start;
    bool cancelBlock;
  } cases[] = {
      {"in the handshake", kEcho + "\x18\x18", false},
      {"as the answer to a block", kEcho + "C", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FakeSerialDevice lineDevice;
    SerialLink line(host, ui, lineDevice.factory());
    line.OpenPort("/dev/fake");
    FakeXmodemReceiver rx(host, lineDevice, true);
    rx.answerBlock = [](const FakeXmodemReceiver::Block&, size_t) { return std::vector<uint8_t>{CAN, CAN}; };
    lineDevice.injectAt(host, host.nowMs() + 5, c.start);
    const auto data = pattern(500);
    EXPECT_EQ(XmodemSend(line, data.data(), 500), kXmodemCancelled);
    EXPECT_EQ(rx.sendings().size(), c.cancelBlock ? 1u : 0u);
    // The sender answers the cancel with a single ACK. It belongs to no block, so the receiver
    // lists it as loose.
    EXPECT_EQ(rx.loose(), std::vector<uint8_t>{ACK});
    EXPECT_EQ(rx.eotCount(), 0u);
  }
}

TEST_F(XmodemTest, CanThenCCostsATryAndTheC) {
  recordBlockTimes();
  // The byte after a CAN is read to see whether a second CAN follows. The C is used up by that
  // look and starts nothing, so the transfer waits for the one at 4000 ms.
  device.injectAt(host, 5, kEcho + "\x18" + "C");
  device.injectAt(host, 4000, "C");
  EXPECT_EQ(send(pattern(10)), 128);
  EXPECT_GE(firstBlockAt(), 4000);
}

TEST_F(XmodemTest, StartByteAmongTheFirstTwentyIsNotSeen) {
  recordBlockTimes();
  // Nineteen echo bytes put the C in twentieth place, where it is skipped along with them.
  device.injectAt(host, 5, std::string(19, 'e') + "C");
  device.injectAt(host, 3000, "C");
  EXPECT_EQ(send(pattern(10)), 128);
  EXPECT_GE(firstBlockAt(), 3000);
}

TEST_F(XmodemTest, HighBytesAreOrdinaryFailedTries) {
  recordBlockTimes();
  // 0x95 is NAK with the top bit set and must not pass for it. Each such byte costs one of 16
  // tries: after 15 the C still comes in time, while 16 below use them all up.
  device.injectAt(host, 5, kEcho + std::string(15, '\x95') + "C");
  EXPECT_EQ(send(pattern(10)), 128);
  EXPECT_LT(firstBlockAt(), 100);
  device.clearWritten();
  device.injectAt(host, host.nowMs() + 5, kEcho + std::string(16, '\x95') + "C");
  EXPECT_EQ(send(pattern(10)), kXmodemNoStart);
}

TEST_F(XmodemTest, NoAnswerAtAllGivesUpAfterThirtyThreeAndAHalfSeconds) {
  EXPECT_EQ(send(pattern(10)), kXmodemNoStart);
  // Sixteen tries of 2 s each and a last 1.5 s make 33500 ms.
  EXPECT_EQ(host.nowMs() - start, 16 * 2000 + 1500);
  EXPECT_EQ(device.written(), (std::vector<uint8_t>{CAN, CAN, CAN}));
  EXPECT_FALSE(link.timer2().isActive());
}

TEST_F(XmodemTest, BlockNeverAcknowledgedAndEndNeverAcknowledged) {
  receiver.answerBlock = [](const FakeXmodemReceiver::Block&, size_t) { return std::vector<uint8_t>{NAK}; };
  device.injectAt(host, 5, kEcho + "C");
  EXPECT_EQ(send(pattern(10)), kXmodemBlockRefused);
  // A block is sent 25 times in all before the sender gives up and cancels with three CANs. A
  // refused end, further down, takes 10 EOTs and sends no CAN.
  EXPECT_EQ(receiver.sendings().size(), 25u);
  EXPECT_EQ(receiver.loose(), (std::vector<uint8_t>{CAN, CAN, CAN}));

  FakeSerialDevice lineDevice;
  SerialLink line(host, ui, lineDevice.factory());
  line.OpenPort("/dev/fake");
  FakeXmodemReceiver rx(host, lineDevice, true);
  rx.answerEot = [](size_t) { return std::vector<uint8_t>{NAK}; };
  lineDevice.injectAt(host, host.nowMs() + 5, kEcho + "C");
  EXPECT_EQ(XmodemSend(line, pattern(10).data(), 10), kXmodemEndRefused);
  EXPECT_EQ(rx.eotCount(), 10u);
  EXPECT_TRUE(rx.loose().empty());
}

TEST_F(XmodemTest, LostPortEndsTheTransferAtOnce) {
  receiver.answerBlock = [&](const FakeXmodemReceiver::Block&, size_t sending) {
    // This is the third sending. Its ACK can no longer be read, so 3 of the 8 blocks go out and
    // the transfer ends there.
    if (sending == 2) device.failRead = true;  // the adapter is pulled
    return std::vector<uint8_t>{ACK};
  };
  device.injectAt(host, 5, kEcho + "C");
  int64_t failedAt = -1;
  ui.onCall = [&](const std::string& line) {
    if (line.rfind("message ", 0) == 0) failedAt = host.nowMs();
  };
  EXPECT_EQ(send(pattern(1000)), kXmodemBlockRefused);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text.rfind("ERROR, Lost the connection on '/dev/fake': reading", 0), 0u);
  // The clock must not have moved since the message appeared: a dead port is not waited on or
  // retried.
  EXPECT_EQ(host.nowMs(), failedAt);
  EXPECT_EQ(receiver.sendings().size(), 3u);
  EXPECT_TRUE(receiver.loose().empty());  // no CAN into a dead port
  EXPECT_FALSE(link.timer2().isActive());
}

TEST_F(XmodemTest, WithArrivalSignalledEachBlockWaitsOnlyForItsAnswer) {
  FakeSerialDevice lineDevice;
  lineDevice.signalArrival(host);
  SerialLink line(host, ui, lineDevice.factory());
  line.OpenPort("/dev/fake");
  FakeXmodemReceiver rx(host, lineDevice, true);
  std::vector<int64_t> sentAt;
  rx.answerBlock = [&](const FakeXmodemReceiver::Block&, size_t) {
    sentAt.push_back(host.nowMs());
    return std::vector<uint8_t>{ACK};
  };
  lineDevice.injectAt(host, host.nowMs() + 5, kEcho + "C");
  const auto data = pattern(1000);
  EXPECT_EQ(XmodemSend(line, data.data(), 1000), 1024);
  EXPECT_EQ(rx.accepted(), xmodemStored(data));
  ASSERT_EQ(sentAt.size(), 8u);
  // The gap between blocks is exactly the receiver's delay, with no polling interval added on top.
  for (size_t i = 1; i < sentAt.size(); ++i) EXPECT_EQ(sentAt[i] - sentAt[i - 1], rx.answerDelayMs);
}

TEST_F(XmodemTest, DrainOfALineThatNeverFallsSilentEndsAfterTenSeconds) {
  int64_t eotAt = -1;
  // The function schedules itself again every 100 ms, so the line does not fall silent while the
  // sender drains it.
  std::function<void()> chatter = [&] {
    device.inject("x");
    host.scheduleAfter(100, chatter);
  };
  receiver.answerEot = [&](size_t) {
    eotAt = host.nowMs();
    host.scheduleAfter(50, chatter);
    return std::vector<uint8_t>{ACK};
  };
  device.injectAt(host, 5, kEcho + "C");
  EXPECT_EQ(send(pattern(10)), 128);
  EXPECT_GE(host.nowMs() - eotAt, 10000);
  // The end may come up to one polling interval after the 10 s limit.
  EXPECT_LE(host.nowMs() - eotAt, 10000 + SerialLink::kPollIntervalMs);
  EXPECT_FALSE(link.timer2().isActive());
}

TEST_F(XmodemTest, NoPortOpenShowsThreeMessagesAndTimesOut) {
  // The fixture has already opened the port, so it is closed first. The message must come three
  // times, not once for each try at the handshake.
  link.ClosePort();
  EXPECT_EQ(send(pattern(10)), kXmodemNoStart);
  ASSERT_EQ(ui.boxes.size(), 3u);
  for (const auto& m : ui.boxes) EXPECT_EQ(m.text, "ERROR, No commport.");
}

}  // namespace
}  // namespace quilltest
