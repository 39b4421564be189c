// A point in time on an EventHost's clock, for the waits that span many
// shorter ones (the meter's ten minutes, the XMODEM drain), so they all do
// their arithmetic the same way (virtual clock in tests, steady clock otherwise).
#pragma once

#include <cstdint>

#include "event_host.h"

namespace quill {

class Deadline {
 public:
  Deadline(const EventHost& host, int64_t durationMs)
      : host_(&host), atMs_(host.nowMs() + (durationMs > 0 ? durationMs : 0)) {}

  bool expired() const { return host_->nowMs() >= atMs_; }
  // Milliseconds left, never negative.
  int64_t remaining() const {
    const int64_t left = atMs_ - host_->nowMs();
    return left > 0 ? left : 0;
  }
  int64_t atMs() const { return atMs_; }

 private:
  const EventHost* host_;
  int64_t atMs_;
};

}  // namespace quill
