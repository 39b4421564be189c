// The list document without a window: undo across writes, another program's
// change to the working file, the list's own file, and what its signals say.
#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app_test_support.h"
#include "list_document.h"
#include "list_writer.h"

namespace quilltest {

using quill::app::DocumentQuestions;
using quill::app::ListDocument;

namespace {

// Entry i of `names` goes to memory i with the same frequency, and the result is the serialized
// list as bytes. Tests can therefore use it both to fill a file and to compare one byte for byte.
std::string namesList(const std::vector<std::string>& names) {
  quill::ChannelTable table;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int memory = static_cast<int>(i);
    table.setText(memory, quill::ColName, names[i]);
    table.setText(memory, quill::ColFreq, "11778");
  }
  return quill::serializeList(table);
}

// Stands in for the user: each question is recorded and answered at once from a preset field. Both
// answers start as Cancel, so a test that expects another outcome has to set it first.
class FakeQuestions : public DocumentQuestions {
 public:
  DiskChange askChangedOnDisk(const std::string& workingFile) override {
    diskQuestions.push_back(workingFile);
    return diskAnswer;
  }
  Unsaved askWriteUnsaved() override {
    ++unsavedQuestions;
    return unsavedAnswer;
  }
  // One path per question, in the order asked. It grows across a whole test, so tests clear it
  // before the step whose questions they want to check.
  std::vector<std::string> diskQuestions;
  int unsavedQuestions = 0;
  DiskChange diskAnswer = DiskChange::Cancel;
  Unsaved unsavedAnswer = Unsaved::Cancel;
};

class ListDocumentTest : public ::testing::Test {
 protected:
  // The file is written before it is loaded, so each test starts with grid and file in agreement,
  // "A" in memory 0 and "B" in memory 1.
  void SetUp() override {
    ensureApp();
    writeFile(working, namesList({"A", "B"}));
    document.setWorkingFile(working);
    document.loadWorkingFile();
  }

  std::string name(int memory) const { return document.table().text(memory, quill::ColName); }
  // One user action, as the window wraps its commands.
  void rename(int memory, const std::string& text) {
    // The begin and end calls bracket the change as one undo step. Nothing is written here: the
    // grid differs from the file until a test calls `writeWorkingFile`.
    document.beginEdit();
    document.table().setText(memory, quill::ColName, text);
    document.endEdit();
  }

  // The order of these members matters. `working` is built from `folder` and `document` from
  // `questions`, and since members are destroyed in reverse, the document goes before the object
  // that answers it.
  TempFolder folder;
  const std::string working = folder / "tuning.tmp";
  FakeQuestions questions;
  ListDocument document{questions};
};

TEST_F(ListDocumentTest, UndoAcrossAWriteRestoresAndWritesTheEarlierList) {
  rename(0, "X");
  EXPECT_TRUE(document.gridDiffersFromFile());
  ASSERT_TRUE(document.writeWorkingFile());
  EXPECT_FALSE(document.gridDiffersFromFile());
  // The spies are made after the first write, so they count only what undo and redo send.
  QSignalSpy resets(&document, &ListDocument::tableReset);
  QSignalSpy captions(&document, &ListDocument::captionChanged);

  document.undo();
  EXPECT_EQ(name(0), "A");
  EXPECT_EQ(readFile(working), namesList({"A", "B"}));  // the file follows the grid
  EXPECT_FALSE(document.gridDiffersFromFile());
  // The rename was the only step. Loading the file in `SetUp` left nothing to undo, so one undo
  // empties the history.
  EXPECT_FALSE(document.canUndo());
  EXPECT_TRUE(document.canRedo());
  EXPECT_GE(resets.count(), 1);
  EXPECT_GE(captions.count(), 1);

  document.redo();
  EXPECT_EQ(name(0), "X");
  EXPECT_EQ(readFile(working), namesList({"X", "B"}));
  EXPECT_TRUE(questions.diskQuestions.empty());  // its own writes are no change on disk
}

TEST_F(ListDocumentTest, OneCellChangeIsOneMemorySignalAndBulkChangesOneReset) {
  QSignalSpy memories(&document, &ListDocument::memoryChanged);
  QSignalSpy resets(&document, &ListDocument::tableReset);
  // This change is made outside `beginEdit` and `endEdit`, and still sends its signal before
  // `setText` returns, since the count is read without running an event loop.
  document.table().setText(4, quill::ColName, "E");
  ASSERT_EQ(memories.count(), 1);
  EXPECT_EQ(memories.at(0).at(0).toInt(), 4);
  {
    // The reset is sent by the time `bulk` goes out of scope, so the braces must close before the
    // counts are read. The ten changes inside add no memory signal: the count stays at the 1 from
    // before.
    ListDocument::BulkChange bulk(document);
    for (int m = 0; m < 10; ++m) document.table().setText(m, quill::ColFreq, "12000");
  }
  EXPECT_EQ(memories.count(), 1);
  EXPECT_EQ(resets.count(), 1);
  // A copy is the caller's own: the grid does not hear of it.
  quill::ChannelTable copy = document.table();
  copy.setText(0, quill::ColName, "scratch");
  EXPECT_EQ(memories.count(), 1);
  EXPECT_EQ(name(0), "A");
}

TEST_F(ListDocumentTest, AChangeOnDiskIsAskedAboutBeforeAWrite) {
  const std::string theirs = namesList({"Theirs"});
  const struct {
    DocumentQuestions::DiskChange answer;
    bool written;
    std::string file;   // the working file afterwards
    std::string first;  // the grid's first name afterwards
  } cases[] = {
      {DocumentQuestions::DiskChange::Reload, false, theirs, "Theirs"},
      {DocumentQuestions::DiskChange::Overwrite, true, namesList({"Mine", "B"}), "Mine"},
      {DocumentQuestions::DiskChange::Cancel, false, theirs, "Mine"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    // Each round leaves grid and file in a different state, so both are put back before the next.
    // The foreign write comes after the rename, so that both sides have changed when the write is
    // tried.
    writeFile(working, namesList({"A", "B"}));
    document.loadWorkingFile();
    rename(0, "Mine");
    writeFile(working, theirs);
    questions.diskQuestions.clear();
    questions.diskAnswer = c.answer;
    // False covers two outcomes: with Reload the grid took the other program's list, with Cancel
    // it kept its own. In both, the file keeps the other program's bytes.
    EXPECT_EQ(document.writeWorkingFile(), c.written);
    EXPECT_EQ(questions.diskQuestions, std::vector<std::string>{working});
    EXPECT_EQ(readFile(working), c.file);
    EXPECT_EQ(name(0), c.first);
  }
  // After the reload, Undo brings the grid's list back.
  writeFile(working, namesList({"A", "B"}));
  document.loadWorkingFile();
  rename(0, "Mine");
  writeFile(working, theirs);
  questions.diskAnswer = DocumentQuestions::DiskChange::Reload;
  EXPECT_FALSE(document.settleDiskChange());
  EXPECT_EQ(name(0), "Theirs");
  // From here a question would be answered with Cancel and recorded, so the empty list below
  // proves that undoing the reload asks nothing.
  questions.diskAnswer = DocumentQuestions::DiskChange::Cancel;
  questions.diskQuestions.clear();
  document.undo();
  EXPECT_EQ(name(0), "Mine");
  EXPECT_TRUE(questions.diskQuestions.empty());
}

TEST_F(ListDocumentTest, UnsavedEditsAreAskedAboutOnlyWhenTheGridDiffers) {
  EXPECT_TRUE(document.settleUnsavedEdits());
  EXPECT_EQ(questions.unsavedQuestions, 0);
  const struct {
    DocumentQuestions::Unsaved answer;
    bool goOn;
    std::string file;
  } cases[] = {
      {DocumentQuestions::Unsaved::Cancel, false, namesList({"A", "B"})},
      {DocumentQuestions::Unsaved::Discard, true, namesList({"A", "B"})},
      {DocumentQuestions::Unsaved::Write, true, namesList({"New", "B"})},
  };
  // One rename serves all three rounds, so their order matters. Cancel and Discard leave the file
  // alone and "New" in the grid, so the next round still has something to ask about; Write comes
  // last because it makes the two agree.
  rename(0, "New");
  for (const auto& c : cases) {
    questions.unsavedAnswer = c.answer;
    EXPECT_EQ(document.settleUnsavedEdits(), c.goOn);
    EXPECT_EQ(readFile(working), c.file);
  }
  EXPECT_EQ(questions.unsavedQuestions, 3);
}

TEST_F(ListDocumentTest, TheListFileMatchesUntilTheWorkingFileChangesAndSaveMakesItMatchAgain) {
  EXPECT_EQ(document.listFile(), "");
  const std::string mine = folder / "mine.lst";
  const std::string bytes = namesList({"L1", "L2", "L3"});
  writeFile(mine, bytes);
  QSignalSpy states(&document, &ListDocument::editStateChanged);
  // The document gets the path and the bytes separately: the bytes fill the grid, and the path
  // becomes `listFile`.
  ASSERT_TRUE(document.openList(mine, bytes).ok());
  EXPECT_GE(states.count(), 1);
  EXPECT_EQ(document.listFile(), mine);
  EXPECT_TRUE(document.listFileMatches());
  EXPECT_EQ(name(2), "L3");
  EXPECT_TRUE(document.canUndo());  // opening is one undo step

  rename(0, "Changed");
  ASSERT_TRUE(document.writeWorkingFile());
  EXPECT_FALSE(document.listFileMatches());
  EXPECT_EQ(readFile(mine), bytes);  // the user's file waits for Save

  // The value returned is the number of entries saved: "Changed", "L2" and "L3" make 3.
  EXPECT_EQ(document.saveWorkingFileAs(mine), std::optional<int>(3));
  EXPECT_TRUE(document.listFileMatches());
  EXPECT_EQ(readFile(mine), readFile(working));

  // The working file is never the list's own file.
  EXPECT_TRUE(document.saveWorkingFileAs(working).has_value());
  // Saving onto the working file's own path reports success, but the list's own file stays the one
  // opened before.
  EXPECT_EQ(document.listFile(), mine);
}

TEST_F(ListDocumentTest, FailedWritesAreReportedWithTheFile) {
  ListDocument orphan{questions};
  // The folder "gone" is never made, so a write to a file inside it must fail.
  const std::string gone = folder / "gone/tuning.tmp";
  orphan.setWorkingFile(gone);
  QSignalSpy errors(&orphan, &ListDocument::fileError);
  EXPECT_FALSE(orphan.saveWorkingFileAs(folder / "copy.lst").has_value());  // nothing written yet
  orphan.table().setText(0, quill::ColFreq, "11778");
  EXPECT_FALSE(orphan.writeWorkingFile());
  // Each of the two failed calls sends one signal, in call order, with the message as its first
  // argument and the path it concerns as the second.
  ASSERT_EQ(errors.count(), 2);
  EXPECT_EQ(errors.at(0).at(0).toString(), "Nothing was saved to");
  EXPECT_EQ(errors.at(0).at(1).toString(), QString::fromStdString(folder / "copy.lst"));
  EXPECT_EQ(errors.at(1).at(0).toString(), "The channel list could not be saved to");
  EXPECT_EQ(errors.at(1).at(1).toString(), QString::fromStdString(gone));
  // A failed write must not mark the edit as saved, or it could be lost without a question.
  EXPECT_TRUE(orphan.gridDiffersFromFile());
}

}  // namespace
}  // namespace quilltest
