// The full 300-entry list the table and start-up benchmarks load and write.
#pragma once

#include <string>

#include "channel_table.h"

namespace quillbench {

inline quill::ChannelTable fullTable() {
  using namespace quill;
  ChannelTable table;
  table.setDescription("Benchmark list");
  for (int m = 0; m < kEntryCount; ++m) {
    const char* cells[] = {"Channel name 16ch", "11778", "27500", "V21", "3/4", "1051", "1",
                           "19.2", "E", "2", "On", "12", "DVB"};
    for (int col = 0; col < kColumnCount; ++col) table.setText(m, col, cells[col]);
    table.setText(m, ColFreq, std::to_string(10701 + m));
  }
  return table;
}

}  // namespace quillbench
