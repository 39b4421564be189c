// The channel table written as CSV: the whole list for a file, or chosen rows
// for the clipboard.
#include "csv_list.h"

#include <string>
#include <vector>

#include "column_description.h"
#include "csv_cell_forms.h"
#include "csv_columns.h"
#include "csv_encoding.h"
#include "csv_records.h"

namespace quill {

namespace {

// Writes the header row, then the memories in the order given, leaving out those not in use.
// Headers bypass csvField(), so they must not need quoting.
void appendRows(std::string& out, const ChannelTable& table, const std::vector<int>& memories,
                char sep) {
  const char* const eol = "\r\n";
  out += kCsvMemoryHeader;
  for (const ColumnDescription& column : kColumns) out += sep + std::string(column.header);
  out += eol;
  for (int memory : memories) {
    if (!table.memoryInUse(memory)) continue;
    out += std::to_string(memory);
    for (int c = 0; c < kColumnCount; ++c)
      out += sep + csvField(latin1ToUtf8(exportedCell(table.text(memory, c), c)));
    out += eol;
  }
}

}  // namespace

std::string exportCsv(const ChannelTable& table) {
  const std::string eol = "\r\n";
  // On import this mark settles the encoding as UTF-8, unless Latin-1 detection finds a malformed
  // byte.
  std::string out = kUtf8ByteOrderMark;
  // The description record is written even when empty; the import drops the one space after the
  // prefix.
  out +=
      csvField(latin1ToUtf8(table.description().empty()
                                ? std::string(kCsvDescriptionPrefix)
                                : std::string(kCsvDescriptionPrefix) + " " + table.description()));
  out += eol;
  std::vector<int> memories(kEntryCount);
  for (int m = 0; m < kEntryCount; ++m) memories[m] = m;
  appendRows(out, table, memories, ',');
  return out;
}

// Has neither byte order mark nor description record, and a memory listed twice is written twice.
std::string exportRows(const ChannelTable& table, const std::vector<int>& memories, char separator) {
  std::string out;
  appendRows(out, table, memories, separator);
  return out;
}

}  // namespace quill
