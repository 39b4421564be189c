/*
 * Drives the grid's open, insert and delete commands against a fake host with a real table and
 * working file, then compares cells, file text and the counts of saves and questions. The fixture
 * tests start from four entries already saved, with memory 1 current. Delete changes the table and
 * writes it, and that write also closes gaps. Insert shifts rows in the table and opens the
 * dialog, leaving the file as it was until some later command writes.
 */
#include "grid_commands.h"

#include <QLineEdit>
#include <Qt>

#include "fake_host.h"

namespace quilltest {

using namespace quill;
using app::GridCommands;
using app::GridKey;

namespace {
// The name and frequency both carry n, so a shifted row shows which memory it came from:
// numbered(2) is "Entry 2" at 10002.
Entry numbered(int n) {
  return {"Entry " + std::to_string(n), std::to_string(10000 + n), "27500", "H", "3/4", "1", "1",
          "13.0", "E", "No", "Off", "1", "DVB"};
}
}  // namespace

class GridCommandsTest : public DialogFixture {
 protected:
  void SetUp() override {
    for (int m = 0; m < 4; ++m) putEntry(m, numbered(m));
    host.FileSave1Click();
    // The setup's own save is taken off the count, so tests see just the saves their commands
    // cause.
    host.saves = 0;
    fileBefore = readFile(host.path());
    host.setCurrentMemory(1);
  }

  GridCommands commands{host, form};
  std::string fileBefore;
};

TEST_F(GridCommandsTest, DeleteKeyWithOkDeletesAndWrites) {
  commands.StringGrid1KeyDown(GridKey::Delete);
  EXPECT_EQ(host.questions, 1);
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(entryAt(0), numbered(0));
  EXPECT_EQ(entryAt(1), numbered(2));
  EXPECT_EQ(entryAt(2), numbered(3));
  EXPECT_EQ(entryAt(3), Entry{});
  EXPECT_EQ(host.currentMemory(), 1);
  // A substring search is enough because just entries 0 to 3 exist; an "Entry 10" would match too.
  EXPECT_EQ(readFile(host.path()).find("Entry 1"), std::string::npos);
  EXPECT_NE(readFile(host.path()).find("Entry 3"), std::string::npos);
}

TEST_F(GridCommandsTest, DeleteKeyWithCancelChangesNothing) {
  host.answerOk = false;
  commands.StringGrid1KeyDown(GridKey::Delete);
  EXPECT_EQ(host.questions, 1);
  EXPECT_EQ(host.saves, 0);
  for (int m = 0; m < 4; ++m) EXPECT_EQ(entryAt(m), numbered(m));
  EXPECT_EQ(readFile(host.path()), fileBefore);
}

TEST_F(GridCommandsTest, MenuDeleteAsksNothingAndEmptiesTheLastMemory) {
  // Goes into the table after the setup's save, leaving memories 4 to 298 empty for the delete's
  // write to close.
  putEntry(299, numbered(299));
  commands.DeleteEntry(0);
  EXPECT_EQ(host.questions, 0);
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(entryAt(299), Entry{});
  // The reload closed the gap: 1, 2, 3 and the former memory 299 from memory 0 up.
  EXPECT_EQ(entryAt(0), numbered(1));
  EXPECT_EQ(entryAt(3), numbered(299));
  EXPECT_EQ(host.currentMemory(), 1);
}

TEST_F(GridCommandsTest, InsertDropsTheLastMemoryAndOpensTheEmptyOne) {
  // With every memory in use, the insert has to push one out. The file still holds the four
  // entries from the setup.
  for (int m = 0; m < kEntryCount; ++m) putEntry(m, numbered(m));
  host.setCurrentMemory(4);
  commands.StringGrid1KeyDown(GridKey::Insert);
  EXPECT_EQ(host.pushOutQuestions, std::vector<int>{299});  // answered OK
  EXPECT_EQ(entryAt(3), numbered(3));
  EXPECT_EQ(entryAt(4), Entry{});
  EXPECT_EQ(entryAt(5), numbered(4));
  EXPECT_EQ(entryAt(299), numbered(298));
  EXPECT_EQ(host.saves, 0);
  EXPECT_EQ(readFile(host.path()), fileBefore);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), "Memory 4");
  EXPECT_EQ(form.Edit2->text(), "");
  EXPECT_EQ(host.currentMemory(), 4);

  // Left without a frequency, the new memory stays out of use and the next
  // write closes the gap.
  form.FormDeactivate();
  EXPECT_FALSE(host.table().memoryInUse(4));
  // Memory 299 holds numbered(298) by now, so that entry is dropped. The write then closes the gap
  // at 4: numbered(4) returns from 5 to 4, numbered(297) from 298 to 297, and 298 ends up empty.
  commands.DeleteEntry(299);
  EXPECT_EQ(entryAt(4), numbered(4));
  EXPECT_EQ(entryAt(297), numbered(297));
  EXPECT_EQ(entryAt(298), Entry{});
}

TEST_F(GridCommandsTest, InsertAsksOnlyWhenTheLastMemoryIsInUseAndNoKeepsTheList) {
  putEntry(298, numbered(298));
  commands.InsertEntry(1);
  EXPECT_TRUE(host.pushOutQuestions.empty());
  // Hides the dialog, so the visibility check at the end can tell whether the refused insert
  // opened it.
  form.FormDeactivate();

  putEntry(299, numbered(299));
  host.answerOk = false;
  // Read back from the table, since the first insert has moved numbered(1) away from this row.
  const Entry memory1 = entryAt(1);
  commands.InsertEntry(1);
  EXPECT_EQ(host.pushOutQuestions, std::vector<int>{299});
  EXPECT_EQ(entryAt(299), numbered(299));
  EXPECT_EQ(entryAt(1), memory1);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(host.saves, 0);
}

TEST_F(GridCommandsTest, EnterOpensLikeADoubleClick) {
  commands.StringGrid1KeyDown(GridKey::Enter);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), "Memory 1");
  EXPECT_EQ(form.Edit2->text(), "10001");
  form.FormDeactivate();

  host.setCurrentMemory(2);
  commands.StringGrid1DblClick();
  EXPECT_EQ(form.windowTitle(), "Memory 2");
  EXPECT_EQ(form.Edit3->text(), "Entry 2");
  form.FormDeactivate();
}

TEST(GridKeys, OnlyEnterInsertAndDeleteAreCommandKeys) {
  const struct {
    int qtKey;
    std::optional<GridKey> key;
  } cases[] = {
      {Qt::Key_Return, GridKey::Enter}, {Qt::Key_Enter, GridKey::Enter},
      {Qt::Key_Insert, GridKey::Insert}, {Qt::Key_Delete, GridKey::Delete},
      {0, std::nullopt},               {Qt::Key_Backspace, std::nullopt},
      {Qt::Key_Space, std::nullopt},   {Qt::Key_A, std::nullopt},
      {Qt::Key_F1, std::nullopt},      {Qt::Key_Escape, std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(app::gridKeyFor(c.qtKey), c.key) << c.qtKey;
}

}  // namespace quilltest
