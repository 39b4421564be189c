/*
 * Covers three functions that read a number at the start of a text, ignore what follows it and
 * give 0 when there is none. They differ when the number is too large: leadingInt stops at the
 * 32-bit limits, leadingIntLowBits wraps modulo 2^32 and leadingFloat gives infinity.
 */
#include "leading_number.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace quilltest {
namespace {

using namespace quill;

// White space may precede the sign but not follow it, so "- 5" gives 0. A leading zero does not
// mean octal.
TEST(LeadingInt, ReadsTheNumberAtTheStart) {
  struct Case {
    const char* text;
    int32_t value;
  } cases[] = {{"11778", 11778},      {"  -5x", -5},          {"+7", 7},   {"0799", 799},
               {"abc", 0},            {"", 0},                {" ", 0},    {"- 5", 0},
               {"1.9", 1},            {"\t\r\n 42;", 42},
               {"99999999999999999999999", std::numeric_limits<int32_t>::max()},
               {"-99999999999999999999999", std::numeric_limits<int32_t>::min()}};
  for (const Case& c : cases) EXPECT_EQ(leadingInt(c.text), c.value) << c.text;
}

TEST(LeadingIntLowBits, KeepsTheLowBitsOfTheExactNumber) {
  struct Case {
    const char* text;
    uint32_t value;
  } cases[] = {{"26", 26u},
               {"-1", 0xFFFFFFFFu},
               {"  +259;", 259u},
               {"abc", 0u},
               {"4294967297", 1u},                      // 2^32 + 1
               {"-4294967295", 1u},                     // -(2^32 - 1)
               {"123456789012345678901", 0x2F366C35u},  // 21 digits, not clamped
               {"-123456789012345678901", 0xD0C993CBu}};
  for (const Case& c : cases) EXPECT_EQ(leadingIntLowBits(c.text), c.value) << c.text;
}

// An exponent without digits is ignored, so "1e" is 1. "0x10" stops at the x and gives 0.
TEST(LeadingFloat, ReadsDecimalNumbersOnly) {
  struct Case {
    const char* text;
    float value;
  } cases[] = {{"19.2", 19.2f}, {"-5.0", -5.0f}, {".5", 0.5f},  {"5.", 5.0f},     {"1e2", 100.0f},
               {"1e", 1.0f},    {"abc", 0.0f},   {"0x10", 0.0f}, {"inf", 0.0f},   {"nan", 0.0f},
               {"1e-99", 0.0f}, {" +2.5E+1x", 25.0f}};
  for (const Case& c : cases) EXPECT_EQ(leadingFloat(c.text), c.value) << c.text;
  EXPECT_TRUE(std::isinf(leadingFloat("1e99")));
}

}  // namespace
}  // namespace quilltest
