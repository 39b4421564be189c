/*
 * Runs the receiving end of an XMODEM transfer as a state machine with a single deadline. start()
 * comes first, since it sends the first start byte and sets the deadline that tick() checks. After
 * that receive() splits the incoming bytes into headers and blocks, and tick() handles silence.
 * Both append their answers to out, and both do nothing more once a final state is reached.
 */
#include "xmodem_receiver.h"

#include "crc16.h"

namespace quill::sim {

using namespace xmodem;

XmodemReceiver::XmodemReceiver(const XmodemReceiverOptions& options) : options_(options) {}

void XmodemReceiver::start(int64_t nowMs, std::vector<uint8_t>& out) {
  out.push_back(options_.checksumMode ? kNak : kCrcStart);
  startBytesSent_ = 1;
  deadlineMs_ = nowMs + options_.startRepeatMs;
}

size_t XmodemReceiver::receive(const uint8_t* bytes, size_t n, int64_t nowMs,
                               std::vector<uint8_t>& out) {
  for (size_t i = 0; i < n; ++i) {
    if (finished()) return i;
    const uint8_t b = bytes[i];
    // Inside a block each byte is data, even one that equals EOT or CAN.
    if (blockDataSize_ > 0) {
      block_.push_back(b);
      deadlineMs_ = nowMs + options_.charWaitMs;
      // After SOH in CRC mode this is 2 number bytes + 128 + 2 = 132 bytes; with a checksum it is
      // 131.
      if (block_.size() == 2 + blockDataSize_ + trailerSize()) {
        const size_t size = blockDataSize_;
        blockDataSize_ = 0;
        deadlineMs_ = nowMs + options_.blockWaitMs;
        onBlockComplete(size, out);
      }
      continue;
    }
    if (b == kSoh || b == kStx) {
      blockDataSize_ = b == kSoh ? 128 : 1024;
      block_.clear();
      cans_ = 0;
      state_ = State::Receiving;
      deadlineMs_ = nowMs + options_.charWaitMs;
    } else if (b == kEot) {
      out.push_back(kAck);
      state_ = State::Complete;
    } else if (b == kCan) {
      // One CAN alone does not end the transfer, and a header or a stray byte before the second
      // restarts the count.
      if (++cans_ >= 2) state_ = State::CancelledBySender;
    } else {
      cans_ = 0;  // line noise between blocks: ignored
    }
  }
  return n;
}

void XmodemReceiver::onBlockComplete(size_t size, std::vector<uint8_t>& out) {
  const uint8_t number = block_[0];
  const uint8_t complement = block_[1];
  const uint8_t* payload = block_.data() + 2;
  const uint8_t* trailer = payload + size;
  // The second byte is the inverse of the first: block 1 comes with 0xFE, and 0x01 + 0xFE = 0xFF.
  bool intact = static_cast<uint8_t>(number + complement) == 0xFF;
  if (options_.checksumMode) {
    uint8_t sum = 0;
    for (size_t i = 0; i < size; ++i) sum = static_cast<uint8_t>(sum + payload[i]);
    intact = intact && sum == trailer[0];
  } else {
    const uint16_t crc = Crc16Xmodem(payload, size);
    intact = intact && trailer[0] == (crc >> 8) && trailer[1] == (crc & 0xFF);
  }
  if (!intact) {
    reject(out);
    return;
  }
  if (number == expected_) {
    // With cancelAfterBlocks = 2, blocks 1 and 2 are acknowledged and block 3 is cancelled. A
    // repeat of block 2 still gets its ACK, as it does not reach this test.
    if (options_.cancelAfterBlocks >= 0 && blocksAccepted_ >= options_.cancelAfterBlocks) {
      cancel(out);
      return;
    }
    data_.insert(data_.end(), payload, payload + size);
    out.push_back(kAck);
    // Wraps from 255 to 0, as the block numbers on the line do; blocksAccepted_ keeps the real
    // count.
    ++expected_;
    ++blocksAccepted_;
    errors_ = 0;
  } else if (blocksAccepted_ > 0 && number == static_cast<uint8_t>(expected_ - 1)) {
    // Our ACK was lost or late: the sender repeats the block we already have.
    out.push_back(kAck);
    // The payload is not stored twice. Before the first block nothing can be a repeat, so a block
    // 0 arriving then is cancelled instead.
    ++duplicates_;
  } else {
    cancel(out);  // out of step with the sender; nothing sensible to keep
  }
}

void XmodemReceiver::reject(std::vector<uint8_t>& out) {
  out.push_back(kNak);
  ++naksSent_;
  // With maxErrors = 10 the eleventh error in a row sends its NAK and then CAN CAN.
  if (++errors_ > options_.maxErrors) cancel(out);
}

void XmodemReceiver::cancel(std::vector<uint8_t>& out) {
  out.push_back(kCan);
  out.push_back(kCan);
  state_ = State::CancelledByUs;
}

void XmodemReceiver::tick(int64_t nowMs, std::vector<uint8_t>& out) {
  if (finished() || nowMs < deadlineMs_) return;
  if (state_ == State::Starting) {
    if (startBytesSent_ >= options_.startTries) {
      state_ = State::NoSender;
      return;
    }
    out.push_back(options_.checksumMode ? kNak : kCrcStart);
    ++startBytesSent_;
    // Counts from the old deadline, so a late tick does not shift the rhythm. Started at 0 with
    // the defaults, the ten start bytes fall due at 0 to 27000 ms and NoSender at 30000.
    deadlineMs_ += options_.startRepeatMs;
    return;
  }
  blockDataSize_ = 0;  // a block cut short is dropped whole
  block_.clear();
  deadlineMs_ = nowMs + options_.blockWaitMs;
  reject(out);
}

std::optional<int64_t> XmodemReceiver::nextDeadlineMs() const {
  if (finished()) return std::nullopt;
  return deadlineMs_;
}

const char* xmodemStateName(XmodemReceiver::State state) {
  switch (state) {
    case XmodemReceiver::State::Starting: return "starting";
    case XmodemReceiver::State::Receiving: return "receiving";
    case XmodemReceiver::State::Complete: return "complete";
    case XmodemReceiver::State::CancelledBySender: return "cancelled by sender";
    case XmodemReceiver::State::CancelledByUs: return "cancelled by meter";
    case XmodemReceiver::State::NoSender: return "no sender";
  }
  return "?";
}

}  // namespace quill::sim
