// The fixtures of the transponder tests: small tables of our own.
#pragma once

#include <string>
#include <vector>

#include "english_of.h"
#include "message.h"

namespace quilltest {

inline std::string transponderFixture(const std::string& name) {
  return std::string(QUILL_SOURCE_DIR) + "/tests/transponders/fixtures/" + name;
}

}  // namespace quilltest
