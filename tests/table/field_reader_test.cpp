/*
 * Reads fields one after another from a ByteCursor. The calls share the cursor's position, so many
 * tests read one more field to show where the call before it stopped. readField can leave the rest
 * of a long field for the next call, whereas readQuotedField skips on to the separator.
 */
#include "field_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace quilltest {
namespace {

using namespace quill;

// eofAfter is checked once, after all listed fields are read, so the list has to reach the point
// in the input that the case is about.
struct FieldCase {
  const char* input;
  std::vector<std::string> fields;  // successive readField results
  bool eofAfter;
};

class ReadFieldTest : public ::testing::TestWithParam<FieldCase> {};

// The same string is passed to each call, so an empty field must also replace the text left by the
// one before.
TEST_P(ReadFieldTest, SplitsAsTheStreamReaderDoes) {
  const FieldCase& c = GetParam();
  ByteCursor in(c.input);
  std::string text;
  for (const std::string& expected : c.fields) {
    readField(in, &text);
    EXPECT_EQ(text, expected);
  }
  EXPECT_EQ(in.eof(), c.eofAfter);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReadFieldTest,
    ::testing::Values(
        FieldCase{"a;b\nc\rd", {"a", "b", "c", "d"}, true},
        // The separator ends a field without setting the indicator.
        FieldCase{"12;", {"12"}, false},
        FieldCase{"12", {"12"}, true},
        FieldCase{"", {""}, true},
        // 21 bytes end a field and leave the next byte, even a separator, unread.
        FieldCase{"123456789012345678901;x", {"123456789012345678901", "", "x"}, true},
        FieldCase{"1234567890123456789012345;0", {"123456789012345678901", "2345", "0"}, true}));

// The 21-byte limit holds only when text is stored: with a null pointer one call passes all 100
// bytes and the separator.
TEST(ReadField, WithoutTextSkipsAnyLengthAndItsSeparator) {
  const std::string bytes = std::string(100, 'x') + ";next";
  ByteCursor in(bytes);
  readField(in, nullptr);
  std::string text;
  readField(in, &text);
  EXPECT_EQ(text, "next");
}

// The explicit length 7 keeps the bytes after the NUL in the string. They are consumed with the
// field, so the next read gives "e" and not "cd".
TEST(ReadField, NulInsideTheFieldCutsTheText) {
  const std::string bytes("ab\0cd;e", 7);
  ByteCursor in(bytes);
  std::string text;
  readField(in, &text);
  EXPECT_EQ(text, "ab");
  readField(in, &text);
  EXPECT_EQ(text, "e");
}

struct QuotedCase {
  const char* input;
  const char* text;
  const char* rest;  // what a readField reads afterwards
};

class ReadQuotedFieldTest : public ::testing::TestWithParam<QuotedCase> {};

// The readField at the end shows the cursor's position: it must stand just after the separator, or
// at the end of the input.
TEST_P(ReadQuotedFieldTest, KeepsTheQuotedTextAndSkipsToTheSeparator) {
  const QuotedCase& c = GetParam();
  ByteCursor in(c.input);
  std::string text;
  readQuotedField(in, text);
  EXPECT_EQ(text, c.text);
  readField(in, &text);
  EXPECT_EQ(text, c.rest);
}

// Quoted text is also kept to 21 bytes: of 26 letters A to U remain, and V to Z are skipped rather
// than left for the next read.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReadQuotedFieldTest,
    ::testing::Values(QuotedCase{"\"DVB\";next", "DVB", "next"},
                      // Bytes before the opening quote, line ends included, are skipped.
                      QuotedCase{";;\r\nxx\"A;B\";next", "A;B", "next"},
                      QuotedCase{"\"ABCDEFGHIJKLMNOPQRSTUVWXYZ\";next", "ABCDEFGHIJKLMNOPQRSTU",
                                 "next"},
                      QuotedCase{"\"ABCDEFGHIJKLMNOPQRSTU\";next", "ABCDEFGHIJKLMNOPQRSTU", "next"},
                      // A quote ends the text; the rest of the field is skipped.
                      QuotedCase{"\"ab\"cd\";next", "ab", "next"},
                      QuotedCase{"\"\";next", "", "next"},
                      QuotedCase{"no quote at all", "", ""},
                      QuotedCase{"\"open to the end", "open to the end", ""}));

// The first call consumes the last byte, the separator, without setting the indicator. The second
// finds nothing, sets it and empties the text.
TEST(ReadQuotedField, SetsTheIndicatorOnlyWhenAReadFindsNoByte) {
  ByteCursor complete("\"x\";");
  std::string text;
  readQuotedField(complete, text);
  EXPECT_FALSE(complete.eof());
  readQuotedField(complete, text);
  EXPECT_TRUE(complete.eof());
  EXPECT_EQ(text, "");
}

}  // namespace
}  // namespace quilltest
