// Loading a channel list file into the table, as the editor does at start,
// after every write of the working file and after Open.
#pragma once

#include <string>
#include <string_view>

#include "channel_table.h"

namespace quill {

struct LoadResult {
  bool opened = false;          // false: the file could not be read, nothing changed
  std::string reason;           // why it could not be read
  int entries = 0;              // entries read into rows 1 upward (at most 300)
  int dropped = 0;              // entries after the 300th, left out
};

// Empties rows 1 to 300, then reads the header and the entries from bytes.
// Never fails: any byte sequence is read as far as the field readers take it.
LoadResult loadListFromBytes(std::string_view bytes, ChannelTable& table);

// Reads the whole file first; if it cannot be read, the table stays as it is.
LoadResult loadList(const std::string& path, ChannelTable& table);

// Status line text for a load that left entries out (dropped > 0).
std::string droppedEntriesMessage(int dropped);

}  // namespace quill
