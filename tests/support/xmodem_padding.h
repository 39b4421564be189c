// What an XMODEM receiver keeps of data our sender sent: the data, one 0x1A
// and zeros up to the block end (a whole block of them after data that fills
// its last block).
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quilltest {

inline std::vector<uint8_t> xmodemStored(std::vector<uint8_t> data) {
  data.push_back(0x1A);
  data.resize((data.size() + 127) / 128 * 128, 0);
  return data;
}

inline std::vector<uint8_t> xmodemStored(const std::string& data) {
  return xmodemStored(std::vector<uint8_t>(data.begin(), data.end()));
}

}  // namespace quilltest
