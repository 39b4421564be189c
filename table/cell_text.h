// Small rules on cell texts that the file, the form and the review share.
#pragma once

#include <string>
#include <string_view>

namespace quill {

// Cells are matched by the words they contain, as the meter's files were written.
inline bool cellContains(const std::string& cell, const char* word) {
  return cell.find(word) != std::string::npos;
}

// ASCII letters in lower case; other bytes (Latin-1 letters too) as they are.
std::string lowered(std::string_view text);

// One decimal place like "%.1f", independent of the process locale.
std::string oneDecimal(float value);

}  // namespace quill
