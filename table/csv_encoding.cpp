// UTF-8 and Latin-1 for the CSV files.
#include "csv_encoding.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "csv_list.h"

namespace quill {

namespace {

// The next UTF-8 character at i, or nullopt for a malformed sequence.
std::optional<char32_t> nextUtf8(std::string_view s, std::size_t& i) {
  const auto b = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
  const unsigned char c = b(i);
  // The lead byte's high bits give the number of continuation bytes; a stray continuation byte or
  // 0xF8 and above gives -1.
  const int extra = c < 0x80             ? 0
                    : (c & 0xE0) == 0xC0 ? 1
                    : (c & 0xF0) == 0xE0 ? 2
                    : (c & 0xF8) == 0xF0 ? 3
                                         : -1;
  // A sequence cut off by the end of the text is malformed too, and nothing past the end is read.
  if (extra < 0 || i + static_cast<std::size_t>(extra) >= s.size()) return std::nullopt;
  // The mask keeps the lead byte's payload bits: 0x1F, 0x0F or 0x07 for one, two or three
  // continuation bytes.
  char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return std::nullopt;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  // The smallest code point each length may hold, which refuses overlong forms: 0xC0 0x80 decodes
  // to 0, below 0x80.
  static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
  if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
  // The index moves only on success, so after a failure it still points at the offending
  // character's first byte.
  i += static_cast<std::size_t>(extra) + 1;
  return cp;
}

}  // namespace

std::string latin1ToUtf8(const std::string& bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else {
      // Two bytes hold each value from 0x80 to 0xFF: 0xE9 becomes 0xC3 0xA9.
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

std::optional<std::string> toLatin1(std::string_view field, Message& why) {
  std::string out;
  for (std::size_t i = 0; i < field.size();) {
    // Kept because nextUtf8() moves i past the character, which the message quotes from here.
    const std::size_t start = i;
    const std::optional<char32_t> cp = nextUtf8(field, i);
    if (!cp) {
      why = Message(kCsvReportTexts, QUILL_TRANSLATE_NOOP("CsvImport", "the byte %1 is not UTF-8"))
                .arg(byteText(static_cast<unsigned char>(field[start])));
      return std::nullopt;
    }
    // Latin-1 equals the first 256 code points, so anything up to 0xFF needs only the cast below.
    if (*cp > 0xFF) {
      char code[16];
      std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(*cp));
      why = Message(kCsvReportTexts,
                    QUILL_TRANSLATE_NOOP("CsvImport", "the character %1 (%2) does not fit the meter's 8-bit text"))
                .arg(std::string(field.substr(start, i - start)))
                .arg(code);
      return std::nullopt;
    }
    out.push_back(static_cast<char>(*cp));
  }
  return out;
}

std::size_t firstNonUtf8(std::string_view s) {
  for (std::size_t i = 0; i < s.size();) {
    // Plain ASCII in blocks: the common case of a large file.
    while (i + 8 <= s.size()) {
      uint64_t block;
      std::memcpy(&block, s.data() + i, 8);
      // A set high bit in one of the eight bytes means non-ASCII, whatever the machine's byte
      // order; nextUtf8() then decodes from i, which is still at a character's start.
      if (block & 0x8080808080808080ull) break;
      i += 8;
    }
    if (i >= s.size()) break;
    const std::size_t at = i;
    if (!nextUtf8(s, i)) return at;
  }
  return std::string_view::npos;
}

int lineOf(std::string_view s, std::size_t at) {
  int line = 1;
  // The '\r' of a "\r\n" pair is passed over and its '\n' counted, so the pair is one line end; a
  // lone '\r' counts by itself.
  for (std::size_t i = 0; i < at; ++i)
    if (s[i] == '\n' || (s[i] == '\r' && !(i + 1 < s.size() && s[i + 1] == '\n'))) ++line;
  return line;
}

std::string byteText(unsigned char byte) {
  char code[8];
  std::snprintf(code, sizeof code, "0x%02X", byte);
  return code;
}

}  // namespace quill
