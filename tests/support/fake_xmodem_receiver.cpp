/*
 * Rebuilds XMODEM blocks from the byte stream the sender writes, whatever the size of its writes.
 * The constructor takes over the device's on-write callback; finished blocks are checked and
 * recorded, and replies are injected back after answerDelayMs on the virtual clock.
 */
#include "fake_xmodem_receiver.h"

#include <algorithm>

#include "crc16.h"

namespace quilltest {

using namespace quill;

FakeXmodemReceiver::FakeXmodemReceiver(VirtualEventHost& host, FakeSerialDevice& device, bool crc)
    : host_(host), device_(device), crc_(crc) {
  device_.setOnWrite([this](const uint8_t* bytes, size_t count) {
    for (size_t i = 0; i < count; ++i) onByte(bytes[i]);
  });
}

void FakeXmodemReceiver::answer(std::vector<uint8_t> bytes) {
  if (!bytes.empty()) device_.injectAt(host_, host_.nowMs() + answerDelayMs, std::move(bytes));
}

void FakeXmodemReceiver::onByte(uint8_t byte) {
  if (partial_.empty()) {
    if (byte == 0x01) {
      partial_.push_back(byte);
    } else if (byte == 0x04) {
      answer(answerEot ? answerEot(eotCount_) : std::vector<uint8_t>{0x06});
      ++eotCount_;
    } else {
      loose_.push_back(byte);
    }
    return;
  }
  partial_.push_back(byte);
  // Three header bytes and 128 data bytes, then two CRC bytes (133) or one sum byte (132).
  const size_t size = crc_ ? 133 : 132;
  if (partial_.size() < size) return;

  Block block;
  block.number = partial_[1];
  block.complement = partial_[2];
  std::copy_n(partial_.begin() + 3, 128, block.data.begin());
  block.wireSize = size;
  if (crc_) {
    const uint16_t crc = Crc16Xmodem(block.data.data(), 128);
    block.checkOk = partial_[131] == (crc >> 8) && partial_[132] == (crc & 0xFF);
  } else {
    uint8_t sum = 0;
    for (uint8_t b : block.data) sum = static_cast<uint8_t>(sum + b);
    block.checkOk = partial_[131] == sum;
  }
  // Block number 1 must come with complement 254.
  block.checkOk = block.checkOk && block.complement == 255 - block.number;
  partial_.clear();
  const size_t sending = sendings_.size();
  sendings_.push_back(block);
  std::vector<uint8_t> reply = answerBlock ? answerBlock(block, sending) : std::vector<uint8_t>{0x06};
  // The reply decides acceptance, while checkOk is just recorded. A block sent again after its ACK
  // has the same number, so its data is not added twice.
  if (!reply.empty() && reply[0] == 0x06 && block.number != lastAcceptedNumber_) {
    accepted_.insert(accepted_.end(), block.data.begin(), block.data.end());
    lastAcceptedNumber_ = block.number;
  }
  answer(std::move(reply));
}

}  // namespace quilltest
