#include "text_export.h"

#include "leading_number.h"

namespace quill {

namespace {

struct ExportField {
  int column;
  size_t width;
};

// The last field (LNB Type) is not padded.
constexpr ExportField kFields[] = {
    {ColSystem, 9}, {ColName, 20}, {ColFreq, 8}, {ColHV, 5},   {ColSR, 7},
    {ColFEC, 5},    {Col22KHz, 6}, {ColTSID, 7}, {ColONID, 7}, {ColPos, 7},
    {ColEW, 5},     {ColDiSEqC, 7}};

std::string lnbTypeName(const std::string& cell) {
  int32_t index = leadingInt(cell);
  if (index < 0 || index >= kLnbTypeCount) return {};
  return kLnbTypeNames[index];
}

}  // namespace

std::string padRight(const std::string& text, size_t width) {
  if (text.size() >= width) return text;
  return text + std::string(width - text.size(), ' ');
}

std::string exportLine(const ChannelTable& table, int row) {
  std::string line;
  line.reserve(110);
  for (const ExportField& field : kFields) line += padRight(table.cell(field.column, row), field.width);
  line += row == 0 ? table.cell(ColLnbType, 0) : lnbTypeName(table.cell(ColLnbType, row));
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
