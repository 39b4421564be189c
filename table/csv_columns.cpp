// Headers and memory numbers of the CSV files.
#include "csv_columns.h"

#include "cell_text.h"
#include "column_description.h"

namespace quill {

std::string trimmed(std::string text) {
  const std::size_t b = text.find_first_not_of(" \t");
  // Text of blanks alone must leave here: substr() would throw for a start at npos.
  if (b == std::string::npos) return {};
  return text.substr(b, text.find_last_not_of(" \t") - b + 1);
}

std::optional<int> columnOfHeader(const std::string& header) {
  const std::string h = lowered(trimmed(header));
  if (h == lowered(kCsvMemoryHeader)) return kCsvMemoryColumn;
  for (int c = 0; c < kColumnCount; ++c)
    if (h == lowered(kColumns[c].header)) return c;
  return std::nullopt;
}

std::string headerOf(int column) {
  // Takes a grid column or kCsvMemoryColumn only; kCsvDescriptionColumn would index kColumns at
  // -2, so callers name the description themselves.
  return column == kCsvMemoryColumn ? kCsvMemoryHeader : kColumns[column].header;
}

std::optional<int> memoryNumber(const std::string& cell) {
  const std::string t = trimmed(cell);
  // Digits alone, at most three, so stoi() below can neither throw nor overflow; a sign is refused
  // and "007" means 7.
  if (t.empty() || t.size() > 3 || t.find_first_not_of("0123456789") != std::string::npos)
    return std::nullopt;
  const int m = std::stoi(t);
  if (m >= kEntryCount) return std::nullopt;
  return m;
}

}  // namespace quill
