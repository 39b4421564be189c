// The meter's XMODEM receiver as pure logic: bytes in, answer bytes out, time
// only through the nowMs arguments. Accepts 128-byte (SOH) and 1024-byte (STX)
// blocks and keeps the received bytes including the padding of the last block.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "xmodem_bytes.h"

namespace quill::sim {

struct XmodemReceiverOptions {
  bool checksumMode = false;       // start with NAK instead of 'C'
  int64_t startRepeatMs = 3000;    // the start byte is repeated this often...
  int startTries = 10;             // ...this many times in all before giving up
  int64_t blockWaitMs = 10000;     // silence between blocks before a NAK
  int64_t charWaitMs = 1000;       // silence inside a block before it is dropped and NAKed
  int maxErrors = 10;              // errors in a row before the receiver cancels
  int cancelAfterBlocks = -1;      // >= 0: answer block N+1 with CAN CAN instead of ACK
};

class XmodemReceiver {
 public:
  enum class State {
    Starting,          // sending the start byte, no block seen yet
    Receiving,         // at least one block header seen
    Complete,          // EOT acknowledged
    CancelledBySender, // CAN CAN arrived
    CancelledByUs,     // we sent CAN CAN (option, sync lost, too many errors)
    NoSender,          // the start byte went unanswered
  };

  explicit XmodemReceiver(const XmodemReceiverOptions& options);

  // Sends the first start byte.
  void start(int64_t nowMs, std::vector<uint8_t>& out);
  // Takes bytes until the transfer ends; returns how many it took, the rest
  // belong to whoever reads the line after the transfer.
  size_t receive(const uint8_t* bytes, size_t n, int64_t nowMs, std::vector<uint8_t>& out);
  // Handles a time-out that fell due at or before nowMs.
  void tick(int64_t nowMs, std::vector<uint8_t>& out);
  std::optional<int64_t> nextDeadlineMs() const;

  State state() const { return state_; }
  bool finished() const { return state_ != State::Starting && state_ != State::Receiving; }
  const std::vector<uint8_t>& data() const { return data_; }
  int blocksAccepted() const { return blocksAccepted_; }
  int duplicates() const { return duplicates_; }
  int naksSent() const { return naksSent_; }

 private:
  void onBlockComplete(size_t size, std::vector<uint8_t>& out);
  void reject(std::vector<uint8_t>& out);
  void cancel(std::vector<uint8_t>& out);
  size_t trailerSize() const { return options_.checksumMode ? 1 : 2; }

  XmodemReceiverOptions options_;
  State state_ = State::Starting;
  std::vector<uint8_t> data_;
  std::vector<uint8_t> block_;  // bytes after SOH/STX of the block in progress
  size_t blockDataSize_ = 0;    // 0: waiting for a header
  uint8_t expected_ = 1;
  int cans_ = 0;
  int errors_ = 0;
  int blocksAccepted_ = 0;
  int duplicates_ = 0;
  int naksSent_ = 0;
  int startBytesSent_ = 0;
  int64_t deadlineMs_ = 0;
};

const char* xmodemStateName(XmodemReceiver::State state);

}  // namespace quill::sim
