/*
 * Drives XmodemReceiver directly, with no line or real clock. Each test starts a receiver, hands
 * it sender bytes through receive() or a made-up time through tick(), and compares the answer
 * bytes, state and stored data. Blocks come from the shared block builders, so a test can damage,
 * repeat, skip or shorten one on purpose. Since start() already writes a start byte, tests that
 * reuse its buffer clear it first or count that byte.
 */
#include "xmodem_receiver.h"

#include <gtest/gtest.h>

#include "xmodem_blocks.h"

namespace quilltest {
namespace {

using namespace quill;
using namespace quill::sim;
using namespace xmodem;
using Bytes = std::vector<uint8_t>;

// Feeds bytes and returns what the receiver answered.
Bytes Feed(XmodemReceiver& r, const Bytes& bytes, int64_t now = 0) {
  // A fresh buffer for each call, so a test sees the answer to these bytes alone. The count of
  // bytes taken is dropped here; tests that need it call receive() themselves.
  Bytes out;
  r.receive(bytes.data(), bytes.size(), now, out);
  return out;
}

struct TransferCase {
  bool checksum;
  size_t length;
};

class ReceiverTransfer : public ::testing::TestWithParam<TransferCase> {};

// With length 200 there are two blocks and 256 stored bytes, the last 56 being padding. With
// length 0 no block is sent, and EOT straight after the start byte must still complete with empty
// data.
TEST_P(ReceiverTransfer, AcksEveryBlockAndKeepsThePadding) {
  const auto [checksum, length] = GetParam();
  XmodemReceiverOptions o;
  o.checksumMode = checksum;
  XmodemReceiver r(o);
  Bytes out;
  r.start(0, out);
  EXPECT_EQ(out, Bytes{checksum ? kNak : kCrcStart});
  const Bytes data = Pattern(length);
  uint8_t number = 1;
  for (const Bytes& p : Payloads(data))
    ASSERT_EQ(Feed(r, Block(number++, p, checksum)), Bytes{kAck}) << int(number);
  EXPECT_EQ(Feed(r, {kEot}), Bytes{kAck});
  EXPECT_EQ(r.state(), XmodemReceiver::State::Complete);
  EXPECT_EQ(r.data(), Padded(data));
  EXPECT_EQ(r.nextDeadlineMs(), std::nullopt);
}

// 300 blocks run the block number through 255, 0, 1.
INSTANTIATE_TEST_SUITE_P(Lengths, ReceiverTransfer,
                         ::testing::Values(TransferCase{false, 0}, TransferCase{false, 1},
                                           TransferCase{false, 128}, TransferCase{true, 200},
                                           TransferCase{true, 128}, TransferCase{false, 300 * 128},
                                           TransferCase{true, 300 * 128 - 5}));

TEST(XmodemReceiver, NaksADamagedBlockAndTakesItsRepeat) {
  struct Damage {
    const char* what;
    size_t offset;  // byte of the CRC-mode block to flip
  };
  // Offsets in the 133-byte block: 0 to 2 are the header, 3 to 130 the data, 131 and 132 the CRC.
  // Each damage must be caught on its own and leave nothing in the stored data.
  for (const Damage d : {Damage{"complement", 2}, Damage{"data", 50}, Damage{"crc high", 131},
                         Damage{"crc low", 132}}) {
    SCOPED_TRACE(d.what);
    XmodemReceiver r({});
    Bytes out;
    r.start(0, out);
    const Bytes payload = Pattern(128);
    Bytes bad = Block(1, payload, false);
    bad[d.offset] ^= 0x40;
    EXPECT_EQ(Feed(r, bad), Bytes{kNak});
    EXPECT_EQ(Feed(r, Block(1, payload, false)), Bytes{kAck});
    EXPECT_EQ(r.naksSent(), 1);
    EXPECT_EQ(r.data(), payload);
  }
}

// A sender repeats a block when the ACK was lost. It needs another ACK to move on, but the data
// must be stored only once.
TEST(XmodemReceiver, AcksARepeatedBlockAndDropsIt) {
  XmodemReceiver r({});
  Bytes out;
  r.start(0, out);
  const Bytes p1 = Pattern(128, 1), p2 = Pattern(128, 2);
  EXPECT_EQ(Feed(r, Block(1, p1, false)), Bytes{kAck});
  EXPECT_EQ(Feed(r, Block(1, p1, false)), Bytes{kAck});
  EXPECT_EQ(Feed(r, Block(2, p2, false)), Bytes{kAck});
  EXPECT_EQ(r.duplicates(), 1);
  Bytes both = p1;
  both.insert(both.end(), p2.begin(), p2.end());
  EXPECT_EQ(r.data(), both);
}

TEST(XmodemReceiver, CancelsWhenTheSenderSkipsABlock) {
  XmodemReceiver r({});
  Bytes out;
  r.start(0, out);
  EXPECT_EQ(Feed(r, Block(1, Pattern(128), false)), Bytes{kAck});
  // Block 3 is intact, but 2 was expected. Asking for a repeat could not bring block 2 back, so
  // the answer is a cancel and not a NAK.
  EXPECT_EQ(Feed(r, Block(3, Pattern(128), false)), (Bytes{kCan, kCan}));
  EXPECT_EQ(r.state(), XmodemReceiver::State::CancelledByUs);
}

TEST(XmodemReceiver, TwoCansFromTheSenderEndItAndLeaveTheRestOfTheLine) {
  XmodemReceiver r({});
  Bytes out;
  r.start(0, out);
  EXPECT_EQ(Feed(r, Block(1, Pattern(128), false)), Bytes{kAck});
  const Bytes lone = {kCan, 'x', kCan};  // a lone CAN is noise
  EXPECT_TRUE(Feed(r, lone).empty());
  EXPECT_EQ(r.state(), XmodemReceiver::State::Receiving);
  const Bytes line = {kCan, '\r', 'l'};
  out.clear();
  // The count of CANs carries over between calls: the last byte of the previous feed pairs with
  // the first one here. Just one byte is taken, so the caller still has the other two for whatever
  // reads the line next.
  EXPECT_EQ(r.receive(line.data(), line.size(), 0, out), 1u);  // the CAN before it made two
  EXPECT_EQ(r.state(), XmodemReceiver::State::CancelledBySender);
  EXPECT_TRUE(out.empty());
}

TEST(XmodemReceiver, EotEndsItAndLeavesTheRestOfTheLine) {
  XmodemReceiver r({});
  Bytes out;
  r.start(0, out);
  const Bytes line = {kEot, '\r'};
  out.clear();
  EXPECT_EQ(r.receive(line.data(), line.size(), 0, out), 1u);
  EXPECT_EQ(out, Bytes{kAck});
  EXPECT_EQ(r.state(), XmodemReceiver::State::Complete);
}

TEST(XmodemReceiver, RepeatsTheStartByteThenGivesUp) {
  XmodemReceiverOptions o;
  o.checksumMode = true;
  XmodemReceiver r(o);
  Bytes out;
  r.start(1000, out);
  // start() at 1000 sends the first byte and the ticks at 4000, 7000 and so on to 28000 send nine
  // more, ten in all. The tick one millisecond early must add nothing, or the total would be off.
  // The tick at 31000 gives up without sending.
  for (int i = 1; i < 10; ++i) {
    ASSERT_EQ(r.nextDeadlineMs(), 1000 + 3000 * i);
    r.tick(1000 + 3000 * i - 1, out);  // not due yet
    r.tick(1000 + 3000 * i, out);
  }
  EXPECT_EQ(out, Bytes(10, kNak));
  r.tick(31000, out);
  EXPECT_EQ(r.state(), XmodemReceiver::State::NoSender);
  EXPECT_EQ(out.size(), 10u);
}

TEST(XmodemReceiver, DropsABlockCutShortAndNaksIt) {
  XmodemReceiver r({});
  Bytes out;
  r.start(0, out);
  const Bytes payload = Pattern(128);
  const Bytes block = Block(1, payload, false);
  // Only 60 of 133 bytes arrive, at time 500, so the deadline is 1000 ms later. After the NAK the
  // wait for a new header is 10000 ms. The full block must then be read from its own start, not
  // joined to the dropped 60 bytes.
  EXPECT_TRUE(Feed(r, Bytes(block.begin(), block.begin() + 60), 500).empty());
  EXPECT_EQ(r.nextDeadlineMs(), 1500);
  out.clear();
  r.tick(1500, out);
  EXPECT_EQ(out, Bytes{kNak});
  EXPECT_EQ(r.nextDeadlineMs(), 11500);  // now waiting for the next header
  EXPECT_EQ(Feed(r, block, 1600), Bytes{kAck});
  EXPECT_EQ(r.data(), payload);
}

TEST(XmodemReceiver, CancelsAfterTooManyErrorsInARow) {
  XmodemReceiverOptions o;
  o.maxErrors = 3;
  XmodemReceiver r(o);
  Bytes out;
  r.start(0, out);
  Bytes bad = Block(1, Pattern(128), false);
  bad[10] ^= 1;
  // With maxErrors at 3, three bad blocks in a row are each answered by a NAK alone; the fourth
  // goes over the limit and brings the cancel as well.
  for (int i = 0; i < 3; ++i) ASSERT_EQ(Feed(r, bad), Bytes{kNak});
  EXPECT_EQ(Feed(r, bad), (Bytes{kNak, kCan, kCan}));
  EXPECT_EQ(r.state(), XmodemReceiver::State::CancelledByUs);
}

TEST(XmodemReceiver, CancelsOnPurposeAfterNBlocks) {
  XmodemReceiverOptions o;
  o.cancelAfterBlocks = 2;
  XmodemReceiver r(o);
  Bytes out;
  r.start(0, out);
  EXPECT_EQ(Feed(r, Block(1, Pattern(128), false)), Bytes{kAck});
  EXPECT_EQ(Feed(r, Block(2, Pattern(128), false)), Bytes{kAck});
  // The cancel comes in answer to the third block, which is not counted as accepted.
  EXPECT_EQ(Feed(r, Block(3, Pattern(128), false)), (Bytes{kCan, kCan}));
  EXPECT_EQ(r.state(), XmodemReceiver::State::CancelledByUs);
  EXPECT_EQ(r.blocksAccepted(), 2);
}

TEST(XmodemReceiver, TakesKilobyteBlocks) {
  XmodemReceiver r({});
  Bytes out;
  r.start(0, out);
  const Bytes payload = Pattern(1024);
  // STX announces 1024 data bytes instead of 128. The header is otherwise the same, 254 being 255
  // - 1, and the CRC covers the data only, high byte first.
  Bytes block = {kStx, 1, 254};
  block.insert(block.end(), payload.begin(), payload.end());
  const uint16_t crc = Crc16Xmodem(payload.data(), payload.size());
  block.push_back(static_cast<uint8_t>(crc >> 8));
  block.push_back(static_cast<uint8_t>(crc));
  EXPECT_EQ(Feed(r, block), Bytes{kAck});
  EXPECT_EQ(r.data(), payload);
}

}  // namespace
}  // namespace quilltest
