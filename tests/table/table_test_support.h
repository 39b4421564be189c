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

// All cells of the 300 memories and the description, for before/after comparisons.
inline std::string snapshot(const quill::ChannelTable& table) {
  std::ostringstream out;
  out << table.description() << '\n';
  for (int m = 0; m < quill::kEntryCount; ++m) {
    for (int col = 0; col < quill::kColumnCount; ++col) out << table.text(m, col) << '\x1f';
    out << '\n';
  }
  return out.str();
}

// A memory filled in grid column order.
inline void setMemory(quill::ChannelTable& table, int memory, const std::vector<std::string>& cells) {
  for (int col = 0; col < quill::kColumnCount && col < static_cast<int>(cells.size()); ++col) {
    table.setText(memory, col, cells[col]);
  }
}

inline std::vector<std::string> cellsOf(const quill::ChannelTable& table, int memory) {
  std::vector<std::string> cells;
  for (int col = 0; col < quill::kColumnCount; ++col) cells.push_back(table.text(memory, col));
  return cells;
}

}  // namespace quilltest
