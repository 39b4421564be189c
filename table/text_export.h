// The fixed-width text table of "Print to file".
#pragma once

#include <string>

#include "channel_table.h"
#include "file_io.h"

namespace quill {

// text followed by blanks up to width bytes; longer texts come back whole.
std::string padRight(const std::string& text, size_t width);

// One line of the table, CR LF included: the column headers, or a memory's cells.
std::string exportHeaderLine();
std::string exportEntryLine(const ChannelTable& table, int memory);

// Description, CR LF CR LF, header line, then a line per entry in use.
std::string exportText(const ChannelTable& table);

// Writes exportText(table) to path with safe replacement.
FileResult writeTextExport(const std::string& path, const ChannelTable& table);

}  // namespace quill
