// Builds XMODEM sender blocks for driving the meter's receiver in tests.
#pragma once

#include <cstdint>
#include <vector>

#include "crc16.h"
#include "xmodem_receiver.h"

namespace quilltest {

// One 128-byte block as a sender puts it on the line.
inline std::vector<uint8_t> Block(uint8_t number, const std::vector<uint8_t>& payload128,
                                  bool checksumMode) {
  std::vector<uint8_t> b;
  b.reserve(3 + payload128.size() + 2);
  b.push_back(quill::xmodem::kSoh);
  b.push_back(number);
  b.push_back(static_cast<uint8_t>(255 - number));
  for (uint8_t x : payload128) b.push_back(x);
  if (checksumMode) {
    uint8_t sum = 0;
    for (uint8_t x : payload128) sum = static_cast<uint8_t>(sum + x);
    b.push_back(sum);
  } else {
    const uint16_t crc = quill::Crc16Xmodem(payload128.data(), payload128.size());
    b.push_back(static_cast<uint8_t>(crc >> 8));
    b.push_back(static_cast<uint8_t>(crc & 0xFF));
  }
  return b;
}

// The data cut into 128-byte payloads, the last one filled up with 0x1A.
inline std::vector<std::vector<uint8_t>> Payloads(const std::vector<uint8_t>& data) {
  std::vector<std::vector<uint8_t>> out;
  for (size_t at = 0; at < data.size(); at += 128) {
    std::vector<uint8_t> p(data.begin() + at, data.begin() + std::min(data.size(), at + 128));
    p.resize(128, 0x1A);
    out.push_back(p);
  }
  return out;
}

inline std::vector<uint8_t> Padded(std::vector<uint8_t> data) {
  data.resize((data.size() + 127) / 128 * 128, 0x1A);
  return data;
}

inline std::vector<uint8_t> Pattern(size_t n, uint32_t seed = 7) {
  std::vector<uint8_t> v(n);
  for (size_t i = 0; i < n; ++i) {
    seed = seed * 1103515245u + 12345u;
    v[i] = static_cast<uint8_t>(seed >> 16);
  }
  return v;
}

}  // namespace quilltest
