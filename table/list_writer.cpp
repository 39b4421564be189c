#include "list_writer.h"

#include <charconv>
#include <limits>

#include "leading_number.h"
#include "list_codes.h"

namespace quill {

namespace {

bool contains(const std::string& cell, const char* text) {
  return cell.find(text) != std::string::npos;
}

int polarisationCode(const std::string& cell) {
  // The "21" forms first: each contains its one-letter form.
  static const int order[] = {4, 5, 6, 7, 0, 1, 2, 3};
  for (int code : order) {
    if (contains(cell, kPolarisationTexts[code])) return code;
  }
  return 0;
}

int fecCode(const std::string& cell) {
  int code = 0;
  for (int i = 0; i < static_cast<int>(kFecTexts.size()); ++i) {
    if (contains(cell, kFecTexts[i])) code = i;
  }
  return code;
}

int toneCode(const std::string& cell) {
  if (contains(cell, kToneTexts[0])) return 0;
  if (contains(cell, kToneTexts[1])) return 1;
  return 2;
}

void appendInt(std::string& out, int64_t value, int minDigits = 1) {
  char buffer[24];
  uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  auto end = std::to_chars(buffer, buffer + sizeof buffer, magnitude).ptr;
  int digits = static_cast<int>(end - buffer);
  if (value < 0) {
    out.push_back('-');
    --minDigits;  // "%03d" counts the sign in its width
  }
  for (int i = digits; i < minDigits; ++i) out.push_back('0');
  out.append(buffer, end);
}

// A cell's text up to a NUL byte: the reader and the meter end a text there,
// so what follows it is never written.
void appendText(std::string& out, const std::string& text) {
  out.append(text, 0, text.find('\0'));
}

}  // namespace

std::string listHeaderLine(const std::string& description) {
  std::string line = "\"VERSION\";2;\"";
  appendText(line, description);
  return line + "\";;;;;;;;;\n";
}

std::string buildEntryLine(const ChannelTable& t, int row) {
  std::string line;
  line.reserve(96);
  line += '"';
  line += kSystemTexts[contains(t.cell(ColSystem, row), kSystemTexts[1]) ? 1 : 0];
  line += "\";\"";
  appendText(line, t.cell(ColName, row));
  line += "\";";
  appendText(line, t.cell(ColFreq, row));
  line += ';';
  appendInt(line, polarisationCode(t.cell(ColHV, row)));
  line += ';';
  appendText(line, t.cell(ColSR, row));
  line += ';';
  appendInt(line, fecCode(t.cell(ColFEC, row)));
  line += ';';
  appendInt(line, toneCode(t.cell(Col22KHz, row)));
  line += ';';
  appendText(line, t.cell(ColTSID, row));
  line += ';';
  appendText(line, t.cell(ColONID, row));
  line += ";\"";
  appendText(line, t.cell(ColEW, row));
  line += "\";";
  appendInt(line, positionTenths(t.cell(ColPos, row)), 3);
  line += ';';
  const std::string& diseqc = t.cell(ColDiSEqC, row);
  const uint32_t port = contains(diseqc, kDiseqcTexts[0]) ? 0u : leadingIntLowBits(diseqc) & 7u;
  const uint32_t lnb = leadingIntLowBits(t.cell(ColLnbType, row)) & 31u;
  appendInt(line, lnb * 8 + port);
  line += '\n';
  return line;
}

std::string serializeList(const ChannelTable& table) {
  std::string out = listHeaderLine(table.description());
  for (int row = 1; row <= kEntryCount; ++row) {
    if (table.entryInUse(row)) out += buildEntryLine(table, row);
  }
  return out;
}

SaveResult saveList(const std::string& path, ChannelTable& table) {
  SaveResult result;
  const std::string bytes = serializeList(table);
  result.file = replaceFileContents(path, bytes);
  // The reload reads the very bytes that are now in the file.
  if (result.file.ok) result.load = loadListFromBytes(bytes, table);
  return result;
}

}  // namespace quill
