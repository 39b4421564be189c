// Messages as the command-line tool prints them.
#pragma once

#include <string>
#include <vector>

#include "message.h"

namespace quilltest {

inline std::vector<std::string> englishOf(const std::vector<quill::Message>& messages) {
  std::vector<std::string> words;
  for (const quill::Message& m : messages) words.push_back(m.english());
  return words;
}

}  // namespace quilltest
