#include "grid_commands.h"

#include <QLineEdit>
#include <Qt>

#include "fake_host.h"

namespace quilltest {

using namespace quill;
using app::GridCommands;
using app::GridKey;

namespace {
Entry numbered(int n) {
  return {"Entry " + std::to_string(n), std::to_string(10000 + n), "27500", "H", "3/4", "1", "1",
          "13.0", "E", "No", "Off", "1", "DVB"};
}
}  // namespace

class GridCommandsTest : public DialogFixture {
 protected:
  void SetUp() override {
    for (int r = 1; r <= 4; ++r) putEntry(r, numbered(r));
    host.FileSave1Click();
    host.saves = 0;
    fileBefore = readFile(host.path());
    host.setCurrentRow(2);
  }

  GridCommands commands{host, form};
  std::string fileBefore;
};

TEST_F(GridCommandsTest, DeleteKeyWithOkDeletesAndWrites) {
  commands.StringGrid1KeyDown(GridKey::Delete);
  EXPECT_EQ(host.questions, 1);
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(entryAt(1), numbered(1));
  EXPECT_EQ(entryAt(2), numbered(3));
  EXPECT_EQ(entryAt(3), numbered(4));
  EXPECT_EQ(entryAt(4), Entry{});
  EXPECT_EQ(host.currentRow(), 2);
  EXPECT_EQ(readFile(host.path()).find("Entry 2"), std::string::npos);
  EXPECT_NE(readFile(host.path()).find("Entry 4"), std::string::npos);
}

TEST_F(GridCommandsTest, DeleteKeyWithCancelChangesNothing) {
  host.answerOk = false;
  commands.StringGrid1KeyDown(GridKey::Delete);
  EXPECT_EQ(host.questions, 1);
  EXPECT_EQ(host.saves, 0);
  for (int r = 1; r <= 4; ++r) EXPECT_EQ(entryAt(r), numbered(r));
  EXPECT_EQ(readFile(host.path()), fileBefore);
}

TEST_F(GridCommandsTest, MenuDeleteAsksNothingAndEmptiesRow300) {
  putEntry(300, numbered(300));
  commands.DeleteEntry(1);
  EXPECT_EQ(host.questions, 0);
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(entryAt(300), Entry{});
  // The reload closed the gap: 2, 3, 4 and the former row 300 from row 1 up.
  EXPECT_EQ(entryAt(1), numbered(2));
  EXPECT_EQ(entryAt(4), numbered(300));
  EXPECT_EQ(host.currentRow(), 2);
}

TEST_F(GridCommandsTest, InsertDropsRow300AndOpensTheEmptyRow) {
  for (int r = 1; r <= kEntryCount; ++r) putEntry(r, numbered(r));
  host.setCurrentRow(5);
  commands.StringGrid1KeyDown(GridKey::Insert);
  EXPECT_EQ(host.pushOutQuestions, std::vector<int>{300});  // answered OK
  EXPECT_EQ(entryAt(4), numbered(4));
  EXPECT_EQ(entryAt(5), Entry{});
  EXPECT_EQ(entryAt(6), numbered(5));
  EXPECT_EQ(entryAt(300), numbered(299));
  EXPECT_EQ(host.saves, 0);
  EXPECT_EQ(readFile(host.path()), fileBefore);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), "Memory 4");
  EXPECT_EQ(form.Edit2->text(), "");
  EXPECT_EQ(host.currentRow(), 5);

  // Left without a frequency, the new row stays out of use and the next
  // write closes the gap.
  form.FormDeactivate();
  EXPECT_FALSE(host.table().entryInUse(5));
  commands.DeleteEntry(300);
  EXPECT_EQ(entryAt(5), numbered(5));
  EXPECT_EQ(entryAt(298), numbered(298));
  EXPECT_EQ(entryAt(299), Entry{});
}

TEST_F(GridCommandsTest, InsertAsksOnlyWhenRow300IsInUseAndNoKeepsTheList) {
  putEntry(299, numbered(299));
  commands.InsertEntry(2);
  EXPECT_TRUE(host.pushOutQuestions.empty());
  form.FormDeactivate();

  putEntry(300, numbered(300));
  host.answerOk = false;
  const Entry row2 = entryAt(2);
  commands.InsertEntry(2);
  EXPECT_EQ(host.pushOutQuestions, std::vector<int>{300});
  EXPECT_EQ(entryAt(300), numbered(300));
  EXPECT_EQ(entryAt(2), row2);
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(host.saves, 0);
}

TEST_F(GridCommandsTest, EnterOpensLikeADoubleClick) {
  commands.StringGrid1KeyDown(GridKey::Enter);
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), "Memory 1");
  EXPECT_EQ(form.Edit2->text(), "10002");
  form.FormDeactivate();

  host.setCurrentRow(3);
  commands.StringGrid1DblClick();
  EXPECT_EQ(form.windowTitle(), "Memory 2");
  EXPECT_EQ(form.Edit3->text(), "Entry 3");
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
