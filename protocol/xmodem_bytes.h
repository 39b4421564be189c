// The control bytes of XMODEM, for the sender and the stand-in meter's receiver.
#pragma once

#include <cstddef>
#include <cstdint>

namespace quill::xmodem {

constexpr uint8_t kSoh = 0x01;  // a 128-byte block follows
constexpr uint8_t kStx = 0x02;  // a 1024-byte block follows (XMODEM-1k)
constexpr uint8_t kEot = 0x04;
constexpr uint8_t kAck = 0x06;
constexpr uint8_t kNak = 0x15;  // also the receiver's start byte for checksum blocks
constexpr uint8_t kCan = 0x18;
constexpr uint8_t kCrcStart = 'C';  // the receiver's start byte for CRC-16 blocks
constexpr uint8_t kFill = 0x1A;     // pads the last block

}  // namespace quill::xmodem
