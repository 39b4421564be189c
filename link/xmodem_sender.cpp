/*
 * Sends a buffer in three stages: wait for the receiver's start byte, send numbered blocks one at
 * a time, then announce the end. Each stage repeats itself until the wanted answer comes or its
 * tries run out, and a negative result ends the transfer at once. All answers come through
 * ReadByte(), which pumps the link's event host while it waits, so other handlers run during a
 * transfer.
 */
#include "xmodem_sender.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "crc16.h"
#include "deadline.h"
#include "serial_link.h"
#include "xmodem_bytes.h"

namespace quill {

namespace {

using namespace quill::xmodem;

constexpr size_t kBlockData = 128;
constexpr size_t kSkippedBytes = 20;  // the echo of the command that started the receiver
constexpr int kStartTries = 16;
constexpr int kBlockTries = 25;
constexpr int kEndTries = 10;
constexpr int64_t kDrainSilenceMs = 1500;
// A line that never falls silent must not hold the drain for ever.
constexpr int64_t kDrainLimitMs = 10000;

}  // namespace

int XmodemSender::ReadByte(uint16_t timeoutMs) {
  if (link_.portLost()) return -2;  // nothing more will come; Timer2 stays off
  link_.startTimeout(timeoutMs);
  for (;;) {
    // Checked again after every wake-up, because the pump may have run something other than the
    // arrival of a byte.
    if (link_.timedOut() || link_.portLost() || userCancelled()) return -2;
    // A byte already in the buffer needs no sleep, only the one pump.
    if (link_.fillCount() > link_.readIndex())
      link_.pumpOnce();
    else
      link_.host().pumpUntilEvent();
    const size_t index = link_.readIndex();
    if (link_.fillCount() > index) {
      // Takes one byte only; others that came with it stay for the next call.
      link_.setReadIndex(index + 1);
      return link_.receivedByte(index);
    }
  }
}

void XmodemSender::SendByte(uint8_t byte) {
  if (link_.portLost()) return;
  link_.SendBytes(&byte, 1);
  link_.pumpOnce();
}

void XmodemSender::writeBlock(const uint8_t* bytes, size_t size) {
  // One write: the same bytes on the line as byte by byte, without 133
  // system calls and pumps in the way of the answer.
  if (link_.portLost()) return;
  link_.SendBytes(bytes, size);
  link_.pumpOnce();
}

void XmodemSender::DrainInput() {
  const Deadline limit(link_.host(), kDrainLimitMs);
  while (!limit.expired()) {
    // The wait shrinks near the limit: with 400 ms left it is 400, not 1500. It never exceeds
    // 1500, so the cast loses nothing.
    if (ReadByte(static_cast<uint16_t>(std::min(kDrainSilenceMs, limit.remaining()))) == -2) return;
  }
}

void XmodemSender::cancel() {
  for (int i = 0; i < 3; ++i) SendByte(kCan);
}

int32_t XmodemSender::XmodemSend(const uint8_t* data, int32_t length) {
  link_.resetReceiveBuffer();
  link_.beginReading(kSkippedBytes);
  // The transfer has many early returns; calling it from here lets endReading() follow each of
  // them.
  const int32_t result = transfer(data, length);
  link_.endReading();
  return result;
}

int32_t XmodemSender::transfer(const uint8_t* data, int32_t length) {
  link_.pumpOnce();
  const int start = handshake();
  if (start < 0) return start;
  const bool crcMode = start == kCrcStart;

  // Blocks: data, then a short block or a fill block marks the end.
  uint8_t number = 1;
  int64_t acknowledged = 0;
  // Zero still gets a pass, so data that fills its last block is followed by an empty one: 256
  // bytes go out as 128, 128 and 0, while 300 go out as 128, 128 and 44. Both count as 384
  // acknowledged.
  for (int64_t left = length; left >= 0; left -= kBlockData) {
    const size_t count = static_cast<size_t>(std::min<int64_t>(left, kBlockData));
    // The block number starts at 1 and wraps from 255 to 0.
    const int32_t result = sendBlock(number++, data + acknowledged, count, crcMode);
    if (result < 0) return result;
    acknowledged += kBlockData;
    if (progress_) progress_(static_cast<uint32_t>(acknowledged));
  }
  return finish(static_cast<int32_t>(acknowledged));
}

int XmodemSender::handshake() {
  // Sends nothing and only listens, so a silent receiver is given up after 16 * 2 s = 32 s. An
  // unexpected byte uses up a try as well.
  return untilAnswered(kStartTries, 2000, kXmodemNoStart, [] {}, kNak, kCrcStart);
}

int32_t XmodemSender::sendBlock(uint8_t number, const uint8_t* data, size_t count, bool crcMode) {
  std::array<uint8_t, 3 + kBlockData + 2> block{};
  block[0] = kSoh;
  block[1] = number;
  block[2] = static_cast<uint8_t>(255 - number);
  uint8_t* field = block.data() + 3;
  if (count > 0) std::memcpy(field, data, count);
  // One fill byte marks the end of the data and the rest stays zero: with 44 bytes it lands at
  // index 44.
  if (count < kBlockData) field[count] = kFill;
  size_t size = 3 + kBlockData;
  // The check covers the 128 data bytes, not the header. A block is 133 bytes long with the CRC,
  // high byte first, and 132 with the checksum.
  if (crcMode) {
    const uint16_t crc = Crc16Xmodem(field, kBlockData);
    block[size++] = static_cast<uint8_t>(crc >> 8);
    block[size++] = static_cast<uint8_t>(crc & 0xFF);
  } else {
    uint8_t sum = 0;
    for (size_t i = 0; i < kBlockData; ++i) sum = static_cast<uint8_t>(sum + field[i]);
    block[size++] = sum;
  }
  const int answer = untilAnswered(kBlockTries, 1000, kXmodemBlockRefused,
                                   [&] { writeBlock(block.data(), size); }, kAck);
  return answer < 0 ? answer : 0;
}

int XmodemSender::untilAnswered(int tries, uint16_t timeoutMs, int32_t failure,
                                const std::function<void()>& send, int wanted, int alsoWanted) {
  for (int tried = 0;; ++tried) {
    // Cancelling during a wait makes ReadByte() return -2, and the next round ends here.
    if (tried == tries || userCancelled()) {
      cancel();
      DrainInput();
      return failure;
    }
    // Any answer that is not wanted, a timeout included, leads to sending again.
    send();
    const int c = ReadByte(timeoutMs);
    if (c == wanted || c == alsoWanted) return c;
    // A lone CAN may be line noise, so a second must follow within a second; otherwise this counts
    // as a failed try.
    if (c == kCan && ReadByte(1000) == kCan) {
      SendByte(kAck);
      DrainInput();
      return kXmodemCancelled;
    }
    // With no port there is nobody to tell, so the cancel bytes and the drain are left out.
    if (link_.portLost()) return failure;
  }
}

int32_t XmodemSender::finish(int32_t acknowledged) {
  int answer = -2;
  for (int tries = 0; tries < kEndTries && !link_.portLost() && !userCancelled(); ++tries) {
    SendByte(kEot);
    answer = ReadByte(2000);
    if (answer == kAck) break;
  }
  // Clears late answers off the line whether or not the end was acknowledged.
  DrainInput();
  return answer == kAck ? acknowledged : kXmodemEndRefused;
}

}  // namespace quill
