/*
 * Turns the start of a text into a number with hand-written scanning, so trailing characters are
 * ignored and no locale is consulted. Three of the readers share one helper that steps over blanks
 * and a single sign; the tenths reader does this itself and works on the decimal digits as text,
 * so no binary rounding can shift a tenth. No state is kept between calls, and a text without
 * digits gives zero.
 */
#include "leading_number.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace quill {

namespace {

bool isBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Skips blanks and reads a sign; returns the index of the first digit candidate.
size_t skipBlanksAndSign(std::string_view t, bool& negative) {
  size_t i = 0;
  while (i < t.size() && isBlank(t[i])) ++i;
  negative = false;
  // At most one sign is taken: "+-5" stops at the '-', finds no digit there and reads as 0, as
  // does "- 5".
  if (i < t.size() && (t[i] == '+' || t[i] == '-')) {
    negative = t[i] == '-';
    ++i;
  }
  return i;
}

}  // namespace

int32_t leadingInt(std::string_view text) {
  bool negative = false;
  size_t i = skipBlanksAndSign(text, negative);
  int64_t value = 0;
  // The negative limit is one larger, 2147483648, so that the lowest int32_t is reached exactly;
  // 64 bits hold both it and one more digit step.
  const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                 : std::numeric_limits<int32_t>::max();
  for (; i < text.size() && isDigit(text[i]); ++i) {
    value = value * 10 + (text[i] - '0');
    if (value > limit) value = limit;  // keep reading digits, stay saturated
  }
  return static_cast<int32_t>(negative ? -value : value);
}

uint32_t leadingIntLowBits(std::string_view text) {
  bool negative = false;
  size_t i = skipBlanksAndSign(text, negative);
  // Unsigned arithmetic wraps modulo 2^32, which keeps exactly the low bits.
  uint32_t value = 0;
  for (; i < text.size() && isDigit(text[i]); ++i)
    value = value * 10u + static_cast<uint32_t>(text[i] - '0');
  // Negating in unsigned arithmetic stays defined: "-1" gives 0xFFFFFFFF.
  return negative ? 0u - value : value;
}

float leadingFloat(std::string_view text) {
  bool negative = false;
  size_t start = skipBlanksAndSign(text, negative);
  size_t i = start;
  size_t digits = 0;
  while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) ++i, ++digits;
  }
  if (digits == 0) return 0.0f;
  size_t end = i;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) ++j;
    // The exponent counts only if a digit follows; "12e+" leaves end before the 'e' and reads as
    // 12.
    if (j < text.size() && isDigit(text[j])) {
      while (j < text.size() && isDigit(text[j])) ++j;
      end = j;
    }
  }
  float value = 0.0f;
  // Starts after the sign because from_chars does not accept a leading '+'.
  auto result = std::from_chars(text.data() + start, text.data() + end, value,
                                std::chars_format::general);
  if (result.ec == std::errc::result_out_of_range) {
    // from_chars leaves the value alone on range errors: decide by the exponent sign.
    std::string_view number = text.substr(start, end - start);
    size_t e = number.find_first_of("eE");
    bool tiny = e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-';
    value = tiny ? 0.0f : std::numeric_limits<float>::infinity();
  }
  return negative ? -value : value;
}

int32_t positionTenths(std::string_view text) {
  size_t i = 0;
  while (i < text.size() && isBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';

  // Mantissa digits with the decimal point taken out; point = digits before it.
  std::string digits;
  while (i < text.size() && isDigit(text[i])) digits.push_back(text[i++]);
  int64_t point = static_cast<int64_t>(digits.size());
  if (i < text.size() && text[i] == '.') {
    ++i;
    while (i < text.size() && isDigit(text[i])) digits.push_back(text[i++]);
  }
  if (digits.empty()) return 0;
  // Leading zeros carry no value; without them the loop below is short.
  size_t zeros = digits.find_first_not_of('0');
  if (zeros == std::string::npos) return 0;
  digits.erase(0, zeros);
  // The point moves with the erased zeros and may turn negative: "0.05" becomes digits "5" with
  // point -1, so the loop below runs zero times and gives 0.
  point -= static_cast<int64_t>(zeros);

  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    size_t j = i + 1;
    bool expNegative = false;
    if (j < text.size() && (text[j] == '+' || text[j] == '-')) expNegative = text[j++] == '-';
    if (j < text.size() && isDigit(text[j])) {
      int64_t exponent = 0;
      for (; j < text.size() && isDigit(text[j]); ++j) {
        // Further digits are skipped once the exponent reaches a million, which keeps it from
        // overflowing.
        if (exponent < 1000000) exponent = exponent * 10 + (text[j] - '0');
      }
      point += expNegative ? -exponent : exponent;
    }
  }

  // Whole tenths: the digits before the point and the first one after it.
  const int64_t limit = negative ? -static_cast<int64_t>(std::numeric_limits<int32_t>::min())
                                 : std::numeric_limits<int32_t>::max();
  int64_t tenths = 0;
  // "19.25" has digits "1925" and point 2, so three digits are taken: 192. Places past the last
  // digit count as 0: "1e3" gives 10000.
  for (int64_t k = 0; k < point + 1; ++k) {
    int digit = k < static_cast<int64_t>(digits.size()) ? digits[k] - '0' : 0;
    tenths = tenths * 10 + digit;
    // The first digit is not zero, so a huge exponent reaches the limit within a few rounds and
    // the break ends the loop.
    if (tenths > limit) {
      tenths = limit;
      break;
    }
  }
  return static_cast<int32_t>(negative ? -tenths : tenths);
}

}  // namespace quill
