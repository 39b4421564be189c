#include "orbital_position.h"

#include <cstdlib>

namespace quill {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Where the position starts in `text`, which ends in E or W: the index of
// its first digit, or npos when the end is no position.
size_t positionStart(std::string_view text) {
  if (text.size() < 2) return std::string_view::npos;
  size_t i = text.size() - 1;  // the E or W
  size_t digitsAfterPoint = 0;
  while (i > 0 && isDigit(text[i - 1])) --i, ++digitsAfterPoint;
  if (i > 0 && text[i - 1] == '.') {
    if (digitsAfterPoint != 1) return std::string_view::npos;
    --i;
    const size_t point = i;
    while (i > 0 && isDigit(text[i - 1])) --i;
    if (i == point) return std::string_view::npos;  // ".5E"
  } else if (digitsAfterPoint == 0) {
    return std::string_view::npos;
  }
  return i;
}

}  // namespace

std::optional<int> parsePosition(std::string_view text) {
  if (text.empty() || positionStart(text) != 0) return std::nullopt;
  const char side = text.back();
  if (side != 'E' && side != 'W' && side != 'e' && side != 'w') return std::nullopt;
  int tenths = 0;
  bool fraction = false;
  for (size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] == '.') {
      fraction = true;
      continue;
    }
    tenths = tenths * 10 + (text[i] - '0');
    if (tenths > kMaxPositionTenths * 10) return std::nullopt;
  }
  if (!fraction) tenths *= 10;
  if (tenths > kMaxPositionTenths) return std::nullopt;
  return side == 'W' || side == 'w' ? -tenths : tenths;
}

std::optional<int> positionOfFileName(std::string_view name) {
  const size_t start = positionStart(name);
  if (start == std::string_view::npos) return std::nullopt;
  // A letter before the digits makes them part of a word ("W2"), not a position.
  if (start > 0 && name[start - 1] != '-' && name[start - 1] != '_' && name[start - 1] != ' ')
    return std::nullopt;
  const char side = name.back();
  if (side != 'E' && side != 'W') return std::nullopt;
  return parsePosition(name.substr(start));
}

std::string satelliteOfFileName(std::string_view name) {
  const size_t start = positionStart(name);
  if (start == std::string_view::npos || !positionOfFileName(name)) return std::string(name);
  return std::string(name.substr(0, start > 0 ? start - 1 : 0));
}

std::string positionCell(int tenths) {
  const int a = std::abs(tenths);
  return std::to_string(a / 10) + "." + std::to_string(a % 10);
}

std::string eastWestCell(int tenths) { return tenths < 0 ? "W" : "E"; }

std::string positionText(int tenths) { return positionCell(tenths) + eastWestCell(tenths); }

}  // namespace quill
