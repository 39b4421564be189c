// What the poller has read from the port and not yet thrown away, with the
// read position of the one reader that may be attached (an XMODEM transfer).
// The fill count is kept below the capacity so a 0 always follows the bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace quill {

class ReceiveBuffer {
 public:
  // A reset with a reader attached keeps at most `maxKeptUnread` unread bytes.
  ReceiveBuffer(size_t capacity, size_t maxKeptUnread);

  size_t fill() const { return fill_; }
  uint8_t at(size_t index) const { return bytes_[index]; }
  // Where the next read goes and how much it may bring; then `added` says what came.
  uint8_t* tail() { return bytes_.data() + fill_; }
  size_t room() const { return bytes_.size() - 1 - fill_; }
  void added(size_t count) { fill_ += count; }

  size_t readIndex() const { return readIndex_; }
  void setReadIndex(size_t index) { readIndex_ = index; }
  void beginReading(size_t index) {
    readIndex_ = index;
    readerAttached_ = true;
  }
  void endReading() { readerAttached_ = false; }

  // Fill count 0, first byte 0; the read index stays. While a reader is
  // attached, the bytes it has not read yet are kept at the front instead
  // (the newest `maxKeptUnread` of them) and the read index moves with them,
  // so a reset never pulls bytes away from under it.
  void reset();

 private:
  std::vector<uint8_t> bytes_;
  size_t maxKeptUnread_;
  size_t fill_ = 0;
  size_t readIndex_ = 0;
  bool readerAttached_ = false;
};

}  // namespace quill
