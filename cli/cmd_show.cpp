#include <cstdio>
#include <string>

#include "channel_table.h"
#include "commands.h"
#include "list_reader.h"

namespace quill::cli {

namespace {

// Keeps one table row on one line of output.
std::string escaped(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    switch (c) {
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

bool rowHasText(const ChannelTable& table, int row) {
  for (int col = 0; col < kColumnCount; ++col) {
    if (!table.cell(col, row).empty()) return true;
  }
  return false;
}

}  // namespace

int cmdShow(const Args& args) {
  std::string bytes;
  if (!readInput(args[0], bytes)) return kExitFile;
  ChannelTable table;
  const LoadResult load = loadListFromBytes(bytes, table);

  std::string out = "Description\t" + escaped(table.description()) + "\nMemory";
  for (int col = 0; col < kColumnCount; ++col) out += std::string("\t") + kColumnHeaders[col];
  out += '\n';
  for (int row = 1; row <= kEntryCount; ++row) {
    if (!rowHasText(table, row)) continue;
    out += std::to_string(row - 1);  // memory numbers, as check and CSV give them
    for (int col = 0; col < kColumnCount; ++col) out += "\t" + escaped(table.cell(col, row));
    out += '\n';
  }
  if (const int status = writeOutput(kStandardStream, out)) return status;
  reportLeftOutEntries(args[0], load);  // a warning: show only reads
  return kExitOk;
}

}  // namespace quill::cli
