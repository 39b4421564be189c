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
  Timer& timer2 = link_.timer2();
  timer2.stop();
  timer2.start(timeoutMs);
  for (;;) {
    if (!timer2.isActive() || link_.portLost()) return -2;
    // A byte already in the buffer needs no sleep, only the one pump.
    if (link_.fillCount() > link_.readIndex())
      link_.pumpOnce();
    else
      link_.host().pumpUntilEvent();
    const size_t index = link_.readIndex();
    if (link_.fillCount() > index) {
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

void XmodemSender::sendBlock(const uint8_t* bytes, size_t size) {
  // One write: the same bytes on the line as byte by byte, without 133
  // system calls and pumps in the way of the answer.
  if (link_.portLost()) return;
  link_.SendBytes(bytes, size);
  link_.pumpOnce();
}

void XmodemSender::DrainInput() {
  const Deadline limit(link_.host(), kDrainLimitMs);
  while (!limit.expired()) {
    if (ReadByte(static_cast<uint16_t>(std::min(kDrainSilenceMs, limit.remaining()))) == -2) return;
  }
}

void XmodemSender::cancel() {
  for (int i = 0; i < 3; ++i) SendByte(kCan);
}

int32_t XmodemSender::XmodemSend(const uint8_t* data, int32_t length) {
  link_.resetReceiveBuffer();
  link_.beginReading(kSkippedBytes);
  const int32_t result = transfer(data, length);
  link_.endReading();
  return result;
}

int32_t XmodemSender::transfer(const uint8_t* data, int32_t length) {
  link_.pumpOnce();

  // Handshake: the receiver's first NAK or 'C' picks the mode.
  bool crcMode = false;
  for (int tries = 0;;) {
    const int c = ReadByte(2000);
    if (c == kNak || c == kCrcStart) {
      crcMode = c == kCrcStart;
      break;
    }
    if (c == kCan && ReadByte(1000) == kCan) {
      SendByte(kAck);
      DrainInput();
      return kXmodemCancelled;
    }
    if (link_.portLost()) return kXmodemNoStart;
    if (++tries == kStartTries) {
      cancel();
      DrainInput();
      return kXmodemNoStart;
    }
  }

  // Blocks: data, then a short block or a fill block marks the end.
  uint8_t blockNumber = 1;
  int64_t acknowledged = 0;
  std::array<uint8_t, 3 + kBlockData + 2> block{};
  for (;;) {
    int64_t n = static_cast<int64_t>(length) - acknowledged;
    if (n > static_cast<int64_t>(kBlockData)) n = kBlockData;
    if (n < 0) break;

    block.fill(0);
    block[0] = kSoh;
    block[1] = blockNumber;
    block[2] = static_cast<uint8_t>(255 - blockNumber);
    uint8_t* field = block.data() + 3;
    if (n > 0) std::memcpy(field, data + acknowledged, static_cast<size_t>(n));
    if (n < static_cast<int64_t>(kBlockData)) field[n] = kFill;
    size_t size = 3 + kBlockData;
    if (crcMode) {
      const uint16_t crc = Crc16Xmodem(field, kBlockData);
      block[size++] = static_cast<uint8_t>(crc >> 8);
      block[size++] = static_cast<uint8_t>(crc & 0xFF);
    } else {
      uint8_t sum = 0;
      for (size_t i = 0; i < kBlockData; ++i) sum = static_cast<uint8_t>(sum + field[i]);
      block[size++] = sum;
    }

    for (int tries = 0;;) {
      sendBlock(block.data(), size);
      const int c = ReadByte(1000);
      if (c == kAck) break;
      if (c == kCan && ReadByte(1000) == kCan) {
        SendByte(kAck);
        DrainInput();
        return kXmodemCancelled;
      }
      if (link_.portLost()) return kXmodemBlockRefused;
      if (++tries == kBlockTries) {
        cancel();
        DrainInput();
        return kXmodemBlockRefused;
      }
    }
    ++blockNumber;
    acknowledged += kBlockData;
    if (progress_) progress_(static_cast<uint32_t>(acknowledged));
  }

  // End: EOT until it is acknowledged.
  int answer = -2;
  for (int tries = 0; tries < kEndTries && !link_.portLost(); ++tries) {
    SendByte(kEot);
    answer = ReadByte(2000);
    if (answer == kAck) break;
  }
  DrainInput();
  return answer == kAck ? static_cast<int32_t>(acknowledged) : kXmodemEndRefused;
}

}  // namespace quill
