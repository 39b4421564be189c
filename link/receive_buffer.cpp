#include "receive_buffer.h"

#include <algorithm>
#include <cstring>

namespace quill {

ReceiveBuffer::ReceiveBuffer(size_t capacity, size_t maxKeptUnread)
    : bytes_(capacity, 0), maxKeptUnread_(maxKeptUnread) {}

void ReceiveBuffer::reset() {
  if (!readerAttached_) {
    fill_ = 0;
    bytes_[0] = 0;
    return;
  }
  // Drop what the reader has passed (or skips); keep the rest at the front.
  size_t dropped = std::min(readIndex_, fill_);
  if (fill_ - dropped > maxKeptUnread_) dropped = fill_ - maxKeptUnread_;
  std::memmove(bytes_.data(), bytes_.data() + dropped, fill_ - dropped);
  fill_ -= dropped;
  readIndex_ = readIndex_ > dropped ? readIndex_ - dropped : 0;
  bytes_[fill_] = 0;
}

}  // namespace quill
