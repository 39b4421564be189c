// Helpers shared by the table tests: fixtures and whole-table comparisons.
#pragma once

#include <sstream>
#include <string>
#include <vector>

#include "channel_table.h"
#include "temp_folder.h"
#include "test_files.h"

namespace quilltest {

inline std::string fixturePath(const std::string& name) {
  return std::string(QUILL_SOURCE_DIR) + "/tests/table/fixtures/" + name;
}

// All cells of rows 0 to 300 and the description, for before/after comparisons.
inline std::string snapshot(const quill::ChannelTable& table) {
  std::ostringstream out;
  out << table.description() << '\n';
  for (int row = 0; row < quill::kRowCount; ++row) {
    for (int col = 0; col < quill::kColumnCount; ++col) out << table.cell(col, row) << '\x1f';
    out << '\n';
  }
  return out.str();
}

// A row filled in grid column order.
inline void setRow(quill::ChannelTable& table, int row, const std::vector<std::string>& cells) {
  for (int col = 0; col < quill::kColumnCount && col < static_cast<int>(cells.size()); ++col) {
    table.setCell(col, row, cells[col]);
  }
}

inline std::vector<std::string> rowCells(const quill::ChannelTable& table, int row) {
  std::vector<std::string> cells;
  for (int col = 0; col < quill::kColumnCount; ++col) cells.push_back(table.cell(col, row));
  return cells;
}

}  // namespace quilltest
