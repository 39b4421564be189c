/*
 * Checks how a ChannelTable treats its edges and its whole-memory operations. A listener records
 * the memory number of each change, so the tests see both what is stored and which changes are
 * announced.
 */
#include "channel_table.h"

#include <gtest/gtest.h>

#include <vector>

#include "table_test_support.h"

namespace quilltest {
namespace {

using namespace quill;

TEST(ChannelTable, MemoriesAndColumnsOutsideTheTableReadEmptyAndIgnoreWrites) {
  struct Case {
    int memory;
    int col;
    bool inside;
  };
  const Case cases[] = {{0, ColName, true},   {299, ColSystem, true}, {-1, ColName, false},
                        {300, ColName, false}, {0, -1, false},        {0, kColumnCount, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.memory) + " " + std::to_string(c.col));
    ChannelTable table;
    std::vector<int> told;
    table.setChangeListener([&](int memory) { told.push_back(memory); });
    table.setText(c.memory, c.col, "12000");
    EXPECT_EQ(table.text(c.memory, c.col), c.inside ? "12000" : "");
    EXPECT_EQ(told, c.inside ? std::vector<int>{c.memory} : std::vector<int>{});
    // A write outside must leave the whole table equal to a fresh one, which also catches a value
    // that landed in some other cell.
    EXPECT_EQ(snapshot(table) == snapshot(ChannelTable()), !c.inside);
  }
}

TEST(ChannelTable, ClearCopyAndInUseWorkOnWholeMemories) {
  ChannelTable table;
  setMemory(table, 0, {"A", "11778", "27500", "V"});
  setMemory(table, 1, {"B", "0.9"});
  std::vector<int> told;
  table.setChangeListener([&](int memory) { told.push_back(memory); });
  table.copyMemory(0, 299);
  EXPECT_EQ(cellsOf(table, 299), cellsOf(table, 0));
  EXPECT_TRUE(table.memoryInUse(299));
  EXPECT_FALSE(table.memoryInUse(1));  // no frequency other than 0
  // Memory 0 and its copy in 299 count; memory 1 does not.
  EXPECT_EQ(table.entriesInUseCount(), 2);
  table.clearMemory(0);
  EXPECT_EQ(cellsOf(table, 0), std::vector<std::string>(kColumnCount));
  table.copyMemory(0, 300);  // nowhere: nothing happens
  // The listener was set after the two memories were filled, so it heard only the copy's target,
  // 299, and the cleared memory 0.
  EXPECT_EQ(told, (std::vector<int>{299, 0}));
  table.clearEntries();
  EXPECT_EQ(table.entriesInUseCount(), 0);
  // Clearing announces as many changes as there are memories, in use or not.
  EXPECT_EQ(told.size(), 2u + kEntryCount);
}

}  // namespace
}  // namespace quilltest
