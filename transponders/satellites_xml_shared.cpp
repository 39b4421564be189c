/*
 * Recognises XML held in UTF-8 or UTF-16 and turns UTF-16 text into UTF-8. Detection and
 * conversion take the byte order from the same check of the first two bytes, so they agree on what
 * counts as UTF-16. The conversion joins surrogate pairs into one code point and stops at the
 * first broken unit, with a problem naming the fault.
 */
#include "satellites_xml.h"

#include <cstdint>

namespace quill {

namespace {

enum class Utf16 { None, Little, Big };

// UTF-16 by its byte order mark, or by the zero byte beside a first '<'
// (an XML file without a mark).
Utf16 utf16Order(std::string_view bytes, size_t& start) {
  start = 0;
  if (bytes.size() < 2) return Utf16::None;
  const auto b0 = static_cast<unsigned char>(bytes[0]), b1 = static_cast<unsigned char>(bytes[1]);
  if (b0 == 0xFF && b1 == 0xFE) return start = 2, Utf16::Little;
  if (b0 == 0xFE && b1 == 0xFF) return start = 2, Utf16::Big;
  if (b0 == '<' && b1 == 0) return Utf16::Little;
  if (b0 == 0 && b1 == '<') return Utf16::Big;
  return Utf16::None;
}

}  // namespace

void appendUtf8(std::string& out, uint32_t c) {
  // Six bits go into each trailing byte and the rest into the lead byte: U+00E9 becomes C3 A9,
  // U+20AC becomes E2 82 AC.
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

bool utf16AsUtf8(std::string_view bytes, std::string& utf8, Message& problem) {
  size_t i = 0;
  const Utf16 order = utf16Order(bytes, i);
  // `problem` stays untouched here, which is how a caller tells "not UTF-16" from "broken UTF-16".
  if (order == Utf16::None) return false;
  const auto unit = [&](size_t at) -> uint32_t {
    const auto a = static_cast<unsigned char>(bytes[at]), b = static_cast<unsigned char>(bytes[at + 1]);
    return order == Utf16::Little ? (b << 8 | a) : (a << 8 | b);
  };
  utf8.clear();
  utf8.reserve(bytes.size() / 2 * 3 / 2);
  for (; i + 1 < bytes.size(); i += 2) {
    uint32_t c = unit(i);
    // A high surrogate counts only with a low one right after it: D83D DE00 gives 0x10000 + (0x3D
    // << 10) + 0x200 = U+1F600. The bound i + 3 keeps unit(i + 2) inside the bytes.
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 && unit(i + 2) <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      problem = transponderText(
                    QUILL_TRANSLATE_NOOP("TransponderImport", "broken UTF-16 text (a lone surrogate at byte %1)"))
                    .arg(std::to_string(i));
      return false;
    }
    appendUtf8(utf8, c);
  }
  // The loop takes whole pairs, so a byte left over means the last unit is cut.
  if (i < bytes.size()) {
    problem = transponderText(QUILL_TRANSLATE_NOOP("TransponderImport", "broken UTF-16 text (an odd number of bytes)"));
    return false;
  }
  return true;
}

bool looksLikeXml(std::string_view bytes) {
  size_t i = 0;
  if (const Utf16 order = utf16Order(bytes, i); order != Utf16::None) {
    for (; i + 1 < bytes.size(); i += 2) {
      const char high = bytes[order == Utf16::Little ? i + 1 : i], low = bytes[order == Utf16::Little ? i : i + 1];
      // The first character that is no blank decides; text of blanks alone is not XML.
      if (high != 0 || (low != ' ' && low != '\t' && low != '\r' && low != '\n')) return high == 0 && low == '<';
    }
    return false;
  }
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF") bytes.remove_prefix(3);
  const size_t first = bytes.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && bytes[first] == '<';
}

}  // namespace quill
