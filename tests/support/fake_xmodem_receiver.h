// An XMODEM receiver on the fake device, on virtual time: it parses what the
// sender writes into blocks, checks them and answers by a script.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "fake_serial_device.h"
#include "virtual_event_host.h"

namespace quilltest {

class FakeXmodemReceiver {
 public:
  struct Block {
    uint8_t number = 0;
    uint8_t complement = 0;
    std::array<uint8_t, 128> data{};
    size_t wireSize = 0;  // 132 or 133
    bool checkOk = false;
  };

  // `crc`: the mode the sender is expected to use (the test sends the start byte).
  FakeXmodemReceiver(quill::VirtualEventHost& host, FakeSerialDevice& device, bool crc);

  // Answer to the k-th sending of any block (k from 0); default ACK.
  std::function<std::vector<uint8_t>(const Block&, size_t sending)> answerBlock;
  // Answer to the k-th EOT; default ACK.
  std::function<std::vector<uint8_t>(size_t eot)> answerEot;
  int64_t answerDelayMs = 2;

  const std::vector<Block>& sendings() const { return sendings_; }
  // Data of the acknowledged blocks, in order, each block once.
  const std::vector<uint8_t>& accepted() const { return accepted_; }
  size_t eotCount() const { return eotCount_; }
  // Bytes written outside any block or EOT (CAN, ACK of a cancel...).
  const std::vector<uint8_t>& loose() const { return loose_; }
  void setCrc(bool crc) { crc_ = crc; }

 private:
  void onByte(uint8_t byte);
  void answer(std::vector<uint8_t> bytes);

  quill::VirtualEventHost& host_;
  FakeSerialDevice& device_;
  bool crc_;
  std::vector<uint8_t> partial_;
  std::vector<Block> sendings_;
  std::vector<uint8_t> accepted_;
  std::vector<uint8_t> loose_;
  size_t eotCount_ = 0;
  int lastAcceptedNumber_ = -1;
};

}  // namespace quilltest
