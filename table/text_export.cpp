#include "text_export.h"

#include "column_description.h"
#include "leading_number.h"

namespace quill {

namespace {

// The cell as printed: a number that stands for a word (the LNB type) is
// printed as the word, or not at all when there is no such word.
std::string printedCell(const ChannelTable& table, int memory, int column) {
  const ColumnDescription& d = kColumns[column];
  if (d.cellWords != CellWords::Index) return table.text(memory, column);
  const int32_t index = leadingInt(table.text(memory, column));
  if (index < 0 || index >= d.words.count) return {};
  return d.words.words[index];
}

// One line of the table: each printed column padded to its width, CR LF.
template <typename CellOf>
std::string paddedLine(CellOf cellOf) {
  std::string line;
  line.reserve(110);
  static const std::vector<int> columns = textTableColumns();
  for (int c : columns) line += padRight(cellOf(c), static_cast<size_t>(kColumns[c].textWidth));
  line += "\r\n";
  return line;
}

}  // namespace

std::string padRight(const std::string& text, size_t width) {
  if (text.size() >= width) return text;
  return text + std::string(width - text.size(), ' ');
}

std::string exportHeaderLine() {
  return paddedLine([](int c) { return std::string(kColumnHeaders[c]); });
}

std::string exportEntryLine(const ChannelTable& table, int memory) {
  return paddedLine([&](int c) { return printedCell(table, memory, c); });
}

std::string exportText(const ChannelTable& table) {
  std::string out = table.description() + "\r\n\r\n" + exportHeaderLine();
  for (int m = 0; m < kEntryCount; ++m) {
    if (table.memoryInUse(m)) out += exportEntryLine(table, m);
  }
  return out;
}

FileResult writeTextExport(const std::string& path, const ChannelTable& table) {
  return replaceFileContents(path, exportText(table));
}

}  // namespace quill
