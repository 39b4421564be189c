// The sending side of XMODEM (128-byte blocks, checksum or CRC-16 as the
// receiver asks) on top of the serial link's poller and receive buffer.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>

namespace quill {

class SerialLink;

constexpr int32_t kXmodemCancelled = -1;     // the receiver sent CAN CAN
constexpr int32_t kXmodemNoStart = -2;       // no NAK or 'C' came
constexpr int32_t kXmodemBlockRefused = -4;  // a block was never acknowledged
constexpr int32_t kXmodemEndRefused = -5;    // EOT was never acknowledged

class XmodemSender {
 public:
  // Told the bytes acknowledged so far after each accepted block.
  using Progress = std::function<void(uint32_t acknowledged)>;
  // True once the user wants the transfer to end.
  using CancelCheck = std::function<bool()>;

  explicit XmodemSender(SerialLink& link, Progress progress = {}, CancelCheck cancelled = {})
      : link_(link), progress_(std::move(progress)), cancelled_(std::move(cancelled)) {}

  // Sends `length` bytes; the receiver must have been started just before.
  // Returns the bytes acknowledged (128 per block, the fill block included)
  // or one of the negative results above. If the port is lost on the way it
  // ends at once, with the result of the step it was in; on Cancel it ends as
  // well, after telling the receiver with CAN CAN CAN.
  int32_t XmodemSend(const uint8_t* data, int32_t length);

  // The next received byte (0..255), or -2 when `timeoutMs` passed first, the
  // port has been lost or the user cancelled.
  int ReadByte(uint16_t timeoutMs);
  void SendByte(uint8_t byte);
  // Reads until 1500 ms pass without a byte, or 10 s in all.
  void DrainInput();

 private:
  int32_t transfer(const uint8_t* data, int32_t length);
  // The receiver's first NAK or 'C' (which picks checksum or CRC), or a result.
  int handshake();
  // Block `number` of `count` bytes at `data` until it is acknowledged;
  // 0 or a result.
  int32_t sendBlock(uint8_t number, const uint8_t* data, size_t count, bool crcMode);
  // EOT until it is acknowledged.
  int32_t finish(int32_t acknowledged);
  // One step's tries: `send` (which may send nothing), then an answer within
  // `timeoutMs`. The answer once it is one of `wanted`; otherwise `failure`
  // (after CAN CAN CAN, unless the port is lost), or kXmodemCancelled when
  // the receiver sent CAN CAN.
  int untilAnswered(int tries, uint16_t timeoutMs, int32_t failure, const std::function<void()>& send,
                    int wanted, int alsoWanted = -1);
  bool userCancelled() const { return cancelled_ && cancelled_(); }
  void writeBlock(const uint8_t* bytes, size_t size);
  void cancel();

  SerialLink& link_;
  Progress progress_;
  CancelCheck cancelled_;
};

// One transfer with a sender of its own.
inline int32_t XmodemSend(SerialLink& link, const uint8_t* data, int32_t length,
                          XmodemSender::Progress progress = {}, XmodemSender::CancelCheck cancelled = {}) {
  return XmodemSender(link, std::move(progress), std::move(cancelled)).XmodemSend(data, length);
}

}  // namespace quill
