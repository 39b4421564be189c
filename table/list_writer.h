// Writing the table in the channel list format, and the save of the working file.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "channel_table.h"
#include "file_io.h"
#include "leading_number.h"
#include "list_reader.h"

namespace quill {

// "VERSION";2;"<description>";;;;;;;;; and LF.
std::string listHeaderLine(const std::string& description);

// The line of a memory in the current layout, LF included, whether or not
// the entry is in use.
std::string entryLine(const ChannelTable& table, int memory);

// Header plus the lines of the entries in use, in memory order.
std::string serializeList(const ChannelTable& table);

struct SaveResult {
  FileResult file;  // why the working file could not be written
  LoadResult load;  // the reload, when the file was written
  bool ok() const { return file.ok; }
};

// Writes the working file safely, then empties all memories and reads the
// written list back. On failure the table and the file stay as they were.
SaveResult saveList(const std::string& path, ChannelTable& table);

}  // namespace quill
