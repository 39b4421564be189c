// The fixtures of the transponder tests: small tables of our own.
#pragma once

#include <string>
#include <vector>

#include "message.h"

namespace quilltest {

inline std::string transponderFixture(const std::string& name) {
  return std::string(QUILL_SOURCE_DIR) + "/tests/transponders/fixtures/" + name;
}

// Problems as the command-line tool prints them.
inline std::vector<std::string> englishOf(const std::vector<quill::Message>& messages) {
  std::vector<std::string> words;
  for (const quill::Message& m : messages) words.push_back(m.english());
  return words;
}

}  // namespace quilltest
