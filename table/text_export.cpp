#include "text_export.h"

#include "column_description.h"
#include "leading_number.h"

namespace quill {

namespace {

// The cell as printed: a number that stands for a word (the LNB type) is
// printed as the word, or not at all when there is no such word.
std::string printedCell(const ChannelTable& table, int column, int row) {
  const ColumnDescription& d = kColumns[column];
  if (row == 0 || d.cellWords != CellWords::Index) return table.cell(column, row);
  const int32_t index = leadingInt(table.cell(column, row));
  if (index < 0 || index >= d.words.count) return {};
  return d.words.words[index];
}

}  // namespace

std::string padRight(const std::string& text, size_t width) {
  if (text.size() >= width) return text;
  return text + std::string(width - text.size(), ' ');
}

std::string exportLine(const ChannelTable& table, int row) {
  std::string line;
  line.reserve(110);
  static const std::vector<int> columns = textTableColumns();
  for (int c : columns) line += padRight(printedCell(table, c, row), static_cast<size_t>(kColumns[c].textWidth));
  line += "\r\n";
  return line;
}

std::string exportText(const ChannelTable& table) {
  std::string out = table.description() + "\r\n\r\n" + exportLine(table, 0);
  for (int row = 1; row <= kEntryCount; ++row) {
    if (table.entryInUse(row)) out += exportLine(table, row);
  }
  return out;
}

FileResult writeTextExport(const std::string& path, const ChannelTable& table) {
  return replaceFileContents(path, exportText(table));
}

}  // namespace quill
