// Loading a channel list file into the table, as the editor does at start,
// after every write of the working file and after Open.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "channel_table.h"
#include "message.h"

namespace quill {

// An entry after the 300th: the table has no memory for it.
struct LeftOutEntry {
  int memory = 0;    // the memory it would have been (300 upward)
  int line = 0;      // the file line it starts on, from 1
  std::string name;  // its Name field as read
};

// Left-out entries listed one by one; past these a range stands for the rest.
constexpr int kLeftOutListed = 100;

struct LoadResult {
  bool opened = false;          // false: the file could not be read, nothing changed
  std::string reason;           // why it could not be read
  int entries = 0;              // entries read into memories 0 upward (at most 300)
  int dropped = 0;              // entries after the 300th, left out
  std::vector<LeftOutEntry> leftOut;  // the first kLeftOutListed of those
  int unlistedFromLine = 0;     // the line the first one past those starts on
  int lastLeftOutLine = 0;      // the line the last one starts on
};

// Empties all memories, then reads the header and the entries from bytes.
// Never fails: any byte sequence is read as far as the field readers take it.
LoadResult loadListFromBytes(std::string_view bytes, ChannelTable& table);

// Reads the whole file first; if it cannot be read, the table stays as it is.
LoadResult loadList(const std::string& path, ChannelTable& table);

// The context of the reader's texts in the translation template.
inline constexpr const char* kListReaderTexts = "ListReader";

// Status line text for a load that left entries out (dropped > 0).
Message droppedEntriesNote(int dropped);
std::string droppedEntriesMessage(int dropped);  // in English

// Which entries a load left out, one a line: `line 302, memory 300: "Name"`,
// then `and 5 more: lines 402 to 406, memories 400 to 404` past the listed ones.
std::vector<Message> leftOutEntriesMessages(const LoadResult& load);
std::vector<std::string> leftOutEntriesLines(const LoadResult& load);  // in English

}  // namespace quill
