/*
 * Lower-cases ASCII letters and prints floats with one decimal, both without the locale.
 */
#include "cell_text.h"

#include <charconv>

namespace quill {

std::string lowered(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string oneDecimal(float value) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 1);
  if (result.ec != std::errc()) return "0.0";  // cannot happen: 64 bytes hold any float
  // to_chars writes no terminating zero, so the length comes from result.ptr.
  return std::string(buffer, result.ptr);
}

}  // namespace quill
