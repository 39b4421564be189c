// The full 300-entry list the table and start-up benchmarks load and write.
#pragma once

#include <string>

#include "channel_table.h"

namespace quillbench {

inline quill::ChannelTable fullTable() {
  using namespace quill;
  ChannelTable table;
  table.setDescription("Benchmark list");
  for (int row = 1; row <= kEntryCount; ++row) {
    const char* cells[] = {"Channel name 16ch", "11778", "27500", "V21", "3/4", "1051", "1",
                           "19.2", "E", "2", "On", "12", "DVB"};
    for (int col = 0; col < kColumnCount; ++col) table.setCell(col, row, cells[col]);
    table.setCell(ColFreq, row, std::to_string(10700 + row));
  }
  return table;
}

}  // namespace quillbench
