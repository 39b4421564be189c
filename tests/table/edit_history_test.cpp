// Undo and redo over sequences of user actions, each carried out as the
// editor does it: the table changes, the normal save writes the working file
// where the action writes it, and every undo or redo writes through the save.
#include "edit_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "list_files.h"
#include "list_reader.h"
#include "list_writer.h"
#include "table_test_support.h"

namespace quilltest {
namespace {

using namespace quill;

enum class Op { Ok, Commit, Insert, Delete, Open, Undo, Redo };

struct Step {
  Op op;
  int memory;         // Ok, Commit, Insert, Delete
  const char* text;   // Ok, Commit: the new name (null: frequency cleared); Open: the list
  const char* table;  // "description:name|name|..." after the step
  const char* file;   // the working file, read back the same way
  const char* can;    // "U" undo possible, "R" redo possible
};

// "Desc:A|B" -> a table with those entries in use.
ChannelTable tableFrom(const std::string& text) {
  ChannelTable t;
  const auto colon = text.find(':');
  t.setDescription(text.substr(0, colon));
  std::string names = text.substr(colon + 1);
  int memory = 0;
  for (std::size_t at = 0; at <= names.size(); ++memory) {
    const auto bar = std::min(names.find('|', at), names.size());
    t.setText(memory, ColName, names.substr(at, bar - at));
    t.setText(memory, ColFreq, "12000");
    at = bar + 1;
  }
  return t;
}

std::string render(const ChannelTable& t) {
  int end = 0;  // after the last memory with a name or a frequency
  for (int m = 0; m < kEntryCount; ++m)
    if (!t.text(m, ColName).empty() || !t.text(m, ColFreq).empty()) end = m + 1;
  std::string out = t.description() + ":";
  for (int m = 0; m < end; ++m) out += (m > 0 ? "|" : "") + t.text(m, ColName);
  return out;
}

class Session {
 public:
  explicit Session(const TempFolder& dir) : dir_(dir), path_(dir / "tuning.tmp") {
    writeFile(path_, serializeList(tableFrom("L:A|B|C")));
    loadList(path_, table_);
  }

  void run(const Step& s) {
    switch (s.op) {
      case Op::Ok:
        history_.begin(table_);
        commit(s.memory, s.text);
        history_.end(table_);
        saveList(path_, table_);
        break;
      case Op::Commit:  // the dialog lost activation: the grid only
        history_.begin(table_);
        commit(s.memory, s.text);
        history_.end(table_);
        break;
      case Op::Insert:  // the step stays open until the entry's commit
        history_.begin(table_);
        for (int a = kEntryCount - 1; a > s.memory; --a) table_.copyMemory(a - 1, a);
        table_.clearMemory(s.memory);
        break;
      case Op::Delete:
        history_.begin(table_);
        for (int a = s.memory; a < kEntryCount - 1; ++a) table_.copyMemory(a + 1, a);
        table_.clearMemory(kEntryCount - 1);
        saveList(path_, table_);
        history_.end(table_);
        break;
      case Op::Open:
        writeFile(dir_ / "chosen.lst", serializeList(tableFrom(s.text)));
        history_.begin(table_);
        openListFile(dir_ / "chosen.lst", path_, table_);
        history_.end(table_);
        break;
      case Op::Undo:
        if (history_.undo(table_)) saveList(path_, table_);
        break;
      case Op::Redo:
        if (history_.redo(table_)) saveList(path_, table_);
        break;
    }
  }

  std::string table() const { return render(table_); }
  std::string file() const {
    ChannelTable onDisk;
    loadList(path_, onDisk);
    return render(onDisk);
  }
  std::string can() const {
    return std::string(history_.canUndo() ? "U" : "") + (history_.canRedo() ? "R" : "");
  }
  EditHistory& history() { return history_; }

 private:
  void commit(int memory, const char* name) {
    if (!name) {
      for (int c = ColName; c <= ColEW; ++c) table_.setText(memory, c, "");
      return;
    }
    table_.setText(memory, ColFreq, "12000");
    table_.setText(memory, ColName, name);
  }

  const TempFolder& dir_;
  std::string path_;
  ChannelTable table_;
  EditHistory history_;
};

struct Sequence {
  const char* name;
  std::vector<Step> steps;
};

class EditHistoryTest : public ::testing::TestWithParam<Sequence> {};

TEST_P(EditHistoryTest, TableAndWorkingFileAfterEachStep) {
  TempFolder dir;
  Session session(dir);
  int n = 0;
  for (const Step& s : GetParam().steps) {
    session.run(s);
    ++n;
    EXPECT_EQ(session.table(), s.table) << "step " << n;
    EXPECT_EQ(session.file(), s.file) << "step " << n;
    EXPECT_EQ(session.can(), s.can) << "step " << n;
  }
}

const char* const kStart = "L:A|B|C";

INSTANTIATE_TEST_SUITE_P(
    Sequences, EditHistoryTest,
    ::testing::Values(
        Sequence{"OkUndoRedo",
                 {{Op::Ok, 1, "B2", "L:A|B2|C", "L:A|B2|C", "U"},
                  {Op::Undo, 0, nullptr, kStart, kStart, "R"},
                  {Op::Redo, 0, nullptr, "L:A|B2|C", "L:A|B2|C", "U"},
                  {Op::Undo, 0, nullptr, kStart, kStart, "R"},
                  {Op::Undo, 0, nullptr, kStart, kStart, "R"}}},
        // An unchanged entry makes no step.
        Sequence{"NothingChanged",
                 {{Op::Ok, 1, "B", kStart, kStart, ""},
                  {Op::Commit, 2, "C", kStart, kStart, ""},
                  {Op::Undo, 0, nullptr, kStart, kStart, ""}}},
        // A commit without Ok changes the grid only; its undo writes the file.
        Sequence{"CommitThenUndoWrites",
                 {{Op::Commit, 0, "A2", "L:A2|B|C", kStart, "U"},
                  {Op::Commit, 0, "A3", "L:A3|B|C", kStart, "U"},
                  {Op::Undo, 0, nullptr, "L:A2|B|C", "L:A2|B|C", "UR"},
                  {Op::Undo, 0, nullptr, kStart, kStart, "R"},
                  {Op::Redo, 0, nullptr, "L:A2|B|C", "L:A2|B|C", "UR"}}},
        // Insert and the commit of its entry are one step.
        Sequence{"InsertIsOneStep",
                 {{Op::Insert, 1, nullptr, "L:A||B|C", kStart, ""},
                  {Op::Commit, 1, "N", "L:A|N|B|C", kStart, "U"},
                  {Op::Undo, 0, nullptr, kStart, kStart, "R"},
                  {Op::Redo, 0, nullptr, "L:A|N|B|C", "L:A|N|B|C", "U"}}},
        Sequence{"InsertLeftEmpty",
                 {{Op::Insert, 0, nullptr, "L:|A|B|C", kStart, ""},
                  {Op::Commit, 0, nullptr, "L:|A|B|C", kStart, "U"},
                  {Op::Undo, 0, nullptr, kStart, kStart, "R"}}},
        // Undo is the way back from opening the wrong file.
        Sequence{"DeleteOpenAndBack",
                 {{Op::Delete, 0, nullptr, "L:B|C", "L:B|C", "U"},
                  {Op::Open, 0, "Other:X|Y", "Other:X|Y", "Other:X|Y", "U"},
                  {Op::Undo, 0, nullptr, "L:B|C", "L:B|C", "UR"},
                  {Op::Undo, 0, nullptr, kStart, kStart, "R"},
                  {Op::Redo, 0, nullptr, "L:B|C", "L:B|C", "UR"},
                  {Op::Redo, 0, nullptr, "Other:X|Y", "Other:X|Y", "U"},
                  {Op::Redo, 0, nullptr, "Other:X|Y", "Other:X|Y", "U"}}},
        // A new step after an undo forgets the redo.
        Sequence{"NewStepForgetsRedo",
                 {{Op::Delete, 2, nullptr, "L:A|B", "L:A|B", "U"},
                  {Op::Undo, 0, nullptr, kStart, kStart, "R"},
                  {Op::Ok, 0, "Z", "L:Z|B|C", "L:Z|B|C", "U"},
                  {Op::Redo, 0, nullptr, "L:Z|B|C", "L:Z|B|C", "U"},
                  {Op::Undo, 0, nullptr, kStart, kStart, "R"}}}),
    [](const ::testing::TestParamInfo<Sequence>& info) { return std::string(info.param.name); });

TEST(EditHistory, KeepsTheLastHundredSteps) {
  TempFolder dir;
  Session session(dir);
  for (int i = 1; i <= 105; ++i)
    session.run({Op::Ok, 0, ("A" + std::to_string(i)).c_str(), "", "", ""});
  EXPECT_EQ(session.history().undoCount(), EditHistory::kDefaultLimit);
  while (session.history().canUndo()) session.run({Op::Undo, 0, nullptr, "", "", ""});
  EXPECT_EQ(session.table(), "L:A5|B|C");
  EXPECT_EQ(session.file(), "L:A5|B|C");
}

TEST(EditHistory, RestoresEveryByteOfEveryCell) {
  ChannelTable table;
  EditHistory history;
  table.setText(0, ColName, std::string("a\0b;\"", 5));
  table.setText(299, ColPos, std::string(300, '\xff'));  // longer than one length byte
  const ChannelTable before = table;
  history.begin(table);
  table.clearEntries();
  table.setDescription("changed");
  ASSERT_TRUE(history.end(table));
  ASSERT_TRUE(history.undo(table));
  EXPECT_EQ(table.description(), "");
  for (int m = 0; m < kEntryCount; ++m)
    for (int c = 0; c < kColumnCount; ++c) ASSERT_EQ(table.text(m, c), before.text(m, c));
}

}  // namespace
}  // namespace quilltest
