// A look at a channel list before it goes to the meter: entries in use with
// values the editor would not write (the entry dialog's clamps and codes
// decide), duplicate entries, and files that are no channel list at all.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "channel_table.h"
#include "message.h"

namespace quill {

struct ListFinding {
  int memory = -1;    // 0 to 299; -1 for the list as a whole
  std::string field;  // a grid header, or empty for the list as a whole
  Message reason;
};

// The context of the check's texts in the translation template.
inline constexpr const char* kListCheckTexts = "ListCheck";

// "memory 4, Freq: 500 MHz is below 800", or "list: no entry in use"
Message findingMessage(const ListFinding& finding);
std::string describeFinding(const ListFinding& finding);  // in English

struct ListCheck {
  bool notAList = false;  // no list header, or not one entry in use
  std::vector<ListFinding> findings;
  bool clean() const { return findings.empty(); }
};

// The entries in use of a table, in memory order.
ListCheck checkTable(const ChannelTable& table);

// Why bytes are no channel list at all ("no \"VERSION\" header", "binary
// content ..."); empty for a channel list, even one without entries.
std::vector<Message> notAListMessages(std::string_view bytes);
std::vector<std::string> notAListReasons(std::string_view bytes);  // in English

// A file's bytes as the editor would load and send them.
ListCheck checkListBytes(std::string_view bytes);

}  // namespace quill
