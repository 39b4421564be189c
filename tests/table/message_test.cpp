/*
 * Checks messages that keep a format and its values apart, so that they can be shown in English at
 * once or translated later. A message is built from a context and a format, or from verbatim
 * words, and arg adds the values in order. The tests compare the English text, the parts a
 * translator needs, and the pieces into which a format is split.
 */
#include "message.h"

#include <gtest/gtest.h>

namespace quilltest {
namespace {

using quill::Message;

constexpr const char* kContext = "MessageTest";

// The format is gone through once, so placeholders inside a value are not filled again. The first
// arg call fills %1 wherever it stands. In "%%1" the first % is plain text and the second starts
// %1, which gives "%x".
TEST(Message, EnglishFillsEachPlaceholderOnce) {
  struct Case {
    const char* what;
    Message message;
    std::string english;
  };
  const std::vector<Case> cases = {
      {"no placeholder", Message(kContext, "no entry in use"), "no entry in use"},
      {"values in order", Message(kContext, "memory %1, %2: %3").arg("4").arg("Freq").arg("too low"),
       "memory 4, Freq: too low"},
      {"placeholders out of order and repeated", Message(kContext, "%2 of %1 (%2)").arg("10").arg("3"),
       "3 of 10 (3)"},
      {"a value holding a placeholder stays as it is", Message(kContext, "%1 and %2").arg("%2").arg("x"),
       "%2 and x"},
      {"a missing value leaves its placeholder", Message(kContext, "%1 of %2").arg("1"), "1 of %2"},
      {"a % without a digit 1 to 9 is text", Message(kContext, "100% at %0 and %%1").arg("x"),
       "100% at %0 and %x"},
      {"a message as a value", Message(kContext, "list: %1").arg(Message(kContext, "%1 MiB").arg("64")),
       "list: 64 MiB"},
      {"verbatim words are not a format", Message::verbatim("50% done, %1"), "50% done, %1"},
      {"a string is verbatim words", Message(std::string("Permission denied")), "Permission denied"},
      {"bytes pass unchanged", Message(kContext, "'%1'").arg("\xE9\xFF"), "'\xE9\xFF'"},
      {"a sentence inside another loses its full stop",
       Message(kContext, "(%1)").arg(Message(kContext, "it is %1.").arg("a FIFO").withoutEndPeriod()), "(it is a FIFO)"},
      {"and verbatim words theirs", Message(kContext, "(%1)").arg(Message::verbatim("Not ready.").withoutEndPeriod()),
       "(Not ready)"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.message.english(), c.english) << c.what;
}

TEST(Message, KeepsContextFormatAndValuesForTheWindow) {
  Message m(kContext, "%1 of %2");
  // The result is not assigned: arg changes the message itself, and returns something further
  // calls can be chained to.
  m.arg("1").arg(Message(kContext, "two"));
  EXPECT_TRUE(m.translatable());
  EXPECT_STREQ(m.context(), kContext);
  EXPECT_EQ(m.format(), "%1 of %2");
  ASSERT_EQ(m.arguments().size(), 2u);
  // A plain string given as a value becomes verbatim words, while a message given as a value stays
  // translatable on its own.
  EXPECT_FALSE(m.arguments()[0].translatable());
  EXPECT_TRUE(m.arguments()[1].translatable());
  EXPECT_FALSE(Message::verbatim("x").translatable());
  EXPECT_TRUE(Message().empty());
  EXPECT_EQ(m, Message(kContext, "%1 of %2").arg("1").arg(Message(kContext, "two")));
  // Both sides read "1 of two" in English, but they are not equal: a translatable value differs
  // from the same words given verbatim.
  EXPECT_NE(m, Message(kContext, "%1 of %2").arg("1").arg("two"));
}

// Argument numbers count from 0, so %9 is 8, and -1 marks plain text. Adjoining placeholders have
// no empty text piece between them, which makes five pieces here.
TEST(Message, FormatPieces) {
  const std::vector<quill::FormatPiece> pieces = quill::formatPieces("a %1%2 b %9");
  ASSERT_EQ(pieces.size(), 5u);
  EXPECT_EQ(pieces[0].text, "a ");
  EXPECT_EQ(pieces[0].argument, -1);
  EXPECT_EQ(pieces[1].argument, 0);
  EXPECT_EQ(pieces[2].argument, 1);
  EXPECT_EQ(pieces[3].text, " b ");
  EXPECT_EQ(pieces[4].argument, 8);
  EXPECT_TRUE(quill::formatPieces("").empty());
}

}  // namespace
}  // namespace quilltest
