/*
 * Checks what survives a reset of the receive buffer, which depends on whether a reader is
 * attached and how far it has read. Bytes are put in the way a port read would do it: written at
 * the tail first, then announced by their count.
 */
#include "receive_buffer.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

namespace quilltest {
namespace {

using namespace quill;

std::string contents(const ReceiveBuffer& buffer) {
  std::string text;
  for (size_t i = 0; i < buffer.fill(); ++i) text += static_cast<char>(buffer.at(i));
  return text;
}

// The bytes are copied without a look at the room left, so text must fit.
void append(ReceiveBuffer& buffer, const std::string& text) {
  std::memcpy(buffer.tail(), text.data(), text.size());
  buffer.added(text.size());
}

TEST(ReceiveBuffer, ResetKeepsOnlyWhatAnAttachedReaderHasNotRead) {
  struct Case {
    const char* name;
    std::string received;
    bool attached;
    size_t readIndex;
    std::string kept;
    size_t readIndexAfter;
  };
  // Capacity 16, at most 4 unread bytes kept.
  const Case cases[] = {
      {"no reader: everything goes, the index stays", "abcdef", false, 3, "", 3},
      {"reader halfway", "abcdef", true, 3, "def", 0},
      {"reader at the end", "abcdef", true, 6, "", 0},
      {"reader skips past what came", "abc", true, 5, "", 2},
      {"more unread than may be kept: the newest stay", "abcdefgh", true, 1, "efgh", 0},
      {"nothing received", "", true, 0, "", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ReceiveBuffer buffer(16, 4);
    append(buffer, c.received);
    if (c.attached)
      buffer.beginReading(c.readIndex);
    else
      buffer.setReadIndex(c.readIndex);
    // With "abcdefgh" read up to 1, seven bytes are unread and the limit of 4 leaves "efgh". An
    // index past the end keeps its lead: 5 with 3 received becomes 2.
    buffer.reset();
    EXPECT_EQ(contents(buffer), c.kept);
    EXPECT_EQ(buffer.readIndex(), c.readIndexAfter);
    EXPECT_EQ(buffer.at(buffer.fill()), 0) << "a 0 follows the bytes";
    // 15 and not 16, because one byte is set aside for the closing 0.
    EXPECT_EQ(buffer.room(), 15 - c.kept.size());
  }
}

TEST(ReceiveBuffer, AReaderThatLetGoKeepsNothing) {
  ReceiveBuffer buffer(16, 4);
  append(buffer, "abcdef");
  buffer.beginReading(2);
  buffer.endReading();
  buffer.reset();
  EXPECT_EQ(buffer.fill(), 0u);
}

}  // namespace
}  // namespace quilltest
