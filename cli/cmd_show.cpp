/*
 * Prints a list as tab-separated text: a description line, a header line, then a line for each
 * memory that holds text. The output is built in one string and written in one go, so a failed
 * write is caught by a single status check.
 */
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
      // The backslash is doubled as well, so a cell holding a backslash and a t reads differently
      // from one holding a real tab.
      case '\\': out += "\\\\"; break;
      case '\t': out += "\\t"; break;
      case '\n': out += "\\n"; break;
      case '\r': out += "\\r"; break;
      default: out += c;
    }
  }
  return out;
}

bool memoryHasText(const ChannelTable& table, int memory) {
  for (int col = 0; col < kColumnCount; ++col) {
    if (!table.text(memory, col).empty()) return true;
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
  for (int m = 0; m < kEntryCount; ++m) {
    // Memories without text are skipped but the numbering stays: with text only in 0 and 5, the
    // lines start with 0 and 5.
    if (!memoryHasText(table, m)) continue;
    out += std::to_string(m);
    for (int col = 0; col < kColumnCount; ++col) out += "\t" + escaped(table.text(m, col));
    out += '\n';
  }
  if (const int status = writeOutput(kStandardStream, out)) return status;
  reportLeftOutEntries(args[0], load);  // a warning: show only reads
  return kExitOk;
}

}  // namespace quill::cli
