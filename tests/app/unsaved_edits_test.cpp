// What the user sees is what is saved and sent: the unsaved-edits field and
// question, undo and redo, the port items during an operation, and the file
// dialogs' names, on the real main window (offscreen).
#include <pty.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include "Unit1.h"
#include "app_test_support.h"
#include "channel_grid_view.h"
#include "child_process.h"
#include "file_dialogs.h"
#include "list_writer.h"

namespace quilltest {

using quill::app::BoxAnswer;

namespace {

// Puts the names into memories 0, 1 and so on, in the order given. The frequency is the same in
// each, so that lists differ only in their names and description.
std::string listBytes(const std::string& description, std::vector<std::string> names) {
  quill::ChannelTable table;
  table.setDescription(description);
  for (std::size_t i = 0; i < names.size(); ++i) {
    const int memory = static_cast<int>(i);
    table.setText(memory, quill::ColName, names[i]);
    table.setText(memory, quill::ColFreq, "11778");
  }
  return quill::serializeList(table);
}

// Each test starts in a new temporary folder, where the form keeps its tuning.tmp. The dialog hook
// is cleared afterwards because it would otherwise outlive the locals it refers to.
class UnsavedEditsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApp(); }
  void TearDown() override { quill::app::setFileDialogHook({}); }
  CurrentTempFolder dir{"quill-app"};
};

enum class Command { Exit, CloseBox, SaveAs, Send };

// Runs 4 commands with 3 answers each, 12 rounds, every one with a new form. The label
// "command/answer" in the messages tells which round failed: "2/1" is SaveAs with the second value
// of BoxAnswer.
TEST_F(UnsavedEditsTest, AsksOnceBeforeExitSaveAsAndSend) {
  const std::string kept = listBytes("Kept", {"First", "Second"});
  // A port that cannot be opened makes Send end quickly in an error box, and that box is the sign
  // that the command went on.
  ScopedEnv com1("QUILL_COM1", dir.file("no-such-tty"));
  for (Command command : {Command::Exit, Command::CloseBox, Command::SaveAs, Command::Send}) {
    for (BoxAnswer answer : {BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel}) {
      const std::string what = std::to_string(static_cast<int>(command)) + "/" +
                               std::to_string(static_cast<int>(answer));
      // The rounds share one folder, so the working file is put back and the copy removed before
      // each; otherwise a copy left by one round would count for the next.
      writeFile(dir.file("tuning.tmp"), kept);
      ::unlink(dir.file("copy.lst").c_str());
      TForm1 form;
      int exits = 0;
      // Counts the exits instead of letting the program end in the middle of the test.
      form.setExitHandler([&] { ++exits; });
      form.show();
      EXPECT_EQ(form.unsavedField(), "") << what;
      form.table().setText(0, quill::ColName, "Edited");  // a commit without Ok
      // The field is brought up to date through the event loop, so pending events have to run
      // before it is read.
      QApplication::processEvents();
      EXPECT_EQ(form.unsavedField(), "Not written to tuning.tmp") << what;
      EXPECT_EQ(form.statusLine(), "") << what;

      // Both recorders must exist before the command runs, since they answer the question and
      // catch the error box that would otherwise wait for a user.
      QuestionRecorder question(answer);
      BoxRecorder boxes;
      int dialogs = 0;
      quill::app::setFileDialogHook([&](QFileDialog&) {
        ++dialogs;
        return QString::fromStdString(dir.file("copy.lst"));
      });
      switch (command) {
        case Command::Exit:
          form.findChild<QAction*>("Instrument1")->trigger();
          break;
        case Command::CloseBox:
          form.close();
          break;
        case Command::SaveAs:
          form.findChild<QAction*>("Save1")->trigger();
          break;
        case Command::Send:
          form.findChild<QAction*>("OnCOM11")->trigger();
          break;
      }
      // Comparing the whole list also fails when the same question is asked twice.
      ASSERT_EQ(question.texts, QStringList{TForm1::kUnsavedQuestion}) << what;

      // Yes writes and goes on, No goes on without writing, and Cancel does neither.
      const bool written = answer == BoxAnswer::Yes;
      const bool goesOn = answer != BoxAnswer::Cancel;
      const std::string file = readFile(dir.file("tuning.tmp"));
      EXPECT_EQ(file.find("\"Edited\"") != std::string::npos, written) << what;
      if (!written) {
        EXPECT_EQ(file, kept) << what;
      }
      // After No the edit is still in the table and not in the file, so the field must go on
      // saying so.
      EXPECT_EQ(form.unsavedField().isEmpty(), written) << what;
      switch (command) {
        case Command::Exit:
        case Command::CloseBox:
          EXPECT_EQ(exits, goesOn ? 1 : 0) << what;
          break;
        case Command::SaveAs:
          EXPECT_EQ(dialogs, goesOn ? 1 : 0) << what;
          EXPECT_EQ(fileExists(dir.file("copy.lst")), goesOn) << what;
          if (goesOn) {
            // The copy equals the working file, also after No: it then holds the old names, not
            // the edit on the screen.
            EXPECT_EQ(readFile(dir.file("copy.lst")), file) << what;
          }
          break;
        case Command::Send:  // the port does not exist: its box says the port was tried
          EXPECT_EQ(!boxes.boxes.empty(), goesOn) << what;
          break;
      }
    }
  }
}

TEST_F(UnsavedEditsTest, UndoAndRedoBringListAndWorkingFileBack) {
  const std::string mine = listBytes("Mine", {"Mine 1", "Mine 2"});
  writeFile(dir.file("tuning.tmp"), mine);
  writeFile(dir.file("wrong.lst"), listBytes("Wrong", {"Other"}));
  TForm1 form;
  form.show();
  form.activateWindow();
  // Qt delivers window shortcuts only in the active window, so the key presses below would do
  // nothing without this wait.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  QAction* undo = form.findChild<QAction*>("Undo1");
  QAction* redo = form.findChild<QAction*>("Redo1");
  ASSERT_NE(undo, nullptr);
  EXPECT_EQ(undo->text(), "&Undo");
  EXPECT_EQ(redo->text(), "&Redo");
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_FALSE(redo->isEnabled());

  quill::app::setFileDialogHook(
      [&](QFileDialog&) { return QString::fromStdString(dir.file("wrong.lst")); });
  form.findChild<QAction*>("ImportList1")->trigger();
  EXPECT_EQ(form.table().text(0, quill::ColName), "Other");
  EXPECT_TRUE(undo->isEnabled());

  // Undo and redo by turns, with both redo keys tried. The import is the only step, so the first
  // memory switches between "Mine 1" and "Other".
  const std::pair<QKeySequence, const char*> keys[] = {
      {QKeySequence(Qt::CTRL | Qt::Key_Z), "Mine 1"},
      {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), "Other"},
      {QKeySequence(Qt::CTRL | Qt::Key_Z), "Mine 1"},
      {QKeySequence(Qt::CTRL | Qt::Key_Y), "Other"}};
  for (const auto& [key, name] : keys) {
    // Sent to the grid, not to the form, to show that the grid does not keep these keys for
    // itself.
    QTest::keySequence(form.StringGrid1, key);
    EXPECT_EQ(form.table().text(0, quill::ColName), name) << key.toString().toStdString();
    const std::string file = readFile(dir.file("tuning.tmp"));
    EXPECT_NE(file.find(std::string("\"") + name + "\""), std::string::npos) << file;
    EXPECT_EQ(form.unsavedField(), "");
  }
  // The last key was a redo, so the title ends in the description of the imported list: undo and
  // redo cover more than the cells.
  EXPECT_EQ(form.windowTitle().endsWith("Wrong"), true);
  form.Undo1Click();
  EXPECT_EQ(readFile(dir.file("tuning.tmp")), mine);
  EXPECT_FALSE(undo->isEnabled());
  EXPECT_TRUE(redo->isEnabled());
}

TEST_F(UnsavedEditsTest, TypingInTheGridMovesNothing) {
  writeFile(dir.file("tuning.tmp"), listBytes("Keys", {"Alpha", "Beta", "Gamma"}));
  TForm1 form;
  form.show();
  form.setCurrentMemory(0);
  // Qt's item views jump to an entry that starts with the typed letters. "g" and "b" would find
  // Gamma and Beta, so memory 0 must stay current.
  QTest::keyClicks(form.StringGrid1, "gb");
  EXPECT_EQ(form.currentMemory(), 0);
}

TEST_F(UnsavedEditsTest, PortItemsAreDisabledWhileAnOperationRuns) {
  int master = -1, slave = -1;
  // A pseudo-terminal stands in for the port: it opens like a real one, but nothing replies at the
  // master end, so the operation lasts until it gives up.
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  ScopedEnv com5("QUILL_COM5", ttyname(slave));
  TForm1 form;
  BoxRecorder boxes;  // nobody answers on the pty
  std::vector<bool> enabledDuring;
  // Fires while OnCOM51Click is still running, which works only if the operation keeps handling
  // events. If it did not fire in time, the vector would be empty and the comparison would fail.
  QTimer::singleShot(20, [&] {
    for (const char* name : {"OnCOM11", "OnCom32", "OnCOM83"})
      enabledDuring.push_back(form.findChild<QAction*>(name)->isEnabled());
    // The form itself stays enabled during the operation; only the port items are blocked.
    enabledDuring.push_back(form.isEnabled());
  });
  form.OnCOM51Click();
  EXPECT_EQ(enabledDuring, (std::vector<bool>{false, false, false, true}));
  EXPECT_TRUE(form.findChild<QAction*>("OnCOM11")->isEnabled());
  close(slave);
  close(master);
}

// The name box starts empty; a typed pattern filters the list instead of
// naming a file; Print to file adds ".txt".
TEST_F(UnsavedEditsTest, FileDialogsNeverTakeAPatternAsAName) {
  writeFile(dir.file("tuning.tmp"), listBytes("Names", {"One"}));
  TForm1 form;
  QString shownName;
  bool stayedOpen = false;
  whenModalShows([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    // The object name that Qt's own file dialog gives its name box; a native dialog would have no
    // such child.
    auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
    shownName = name->text();
    dialog->setDirectory(QString::fromStdString(dir.path()));
    name->setText("*.lst");
    // accept is protected in QFileDialog but public in QDialog, hence the cast. The call is
    // virtual, so the file dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
    stayedOpen = dialog->isVisible();
    EXPECT_EQ(name->text(), "");
    // The pattern left the dialog open, so it has to be closed here, or the trigger below would
    // never return.
    static_cast<QDialog*>(dialog)->reject();
  });
  form.findChild<QAction*>("Save1")->trigger();
  EXPECT_EQ(shownName, "");
  EXPECT_TRUE(stayedOpen);
  EXPECT_FALSE(fileExists(dir.file("*.lst")));

  whenModalShows([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    shownName = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
    dialog->setDirectory(QString::fromStdString(dir.path()));
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText("table");
    // "table" has no extension, so the file name shows which one is added: table.txt, not the
    // table.lst of a saved list.
    static_cast<QDialog*>(dialog)->accept();
  });
  form.findChild<QAction*>("Print1")->trigger();
  EXPECT_EQ(shownName, "");
  EXPECT_TRUE(fileExists(dir.file("table.txt")));
  EXPECT_FALSE(fileExists(dir.file("table.lst")));
}

TEST_F(UnsavedEditsTest, RefusesToStartWhenTheStartFolderIsGone) {
  // With no start folder, a path built from an empty folder name would be /tuning.tmp. Such a file
  // may already be there, so the check at the end compares with the state before.
  const bool rootFileBefore = fileExists("/tuning.tmp");
  CurrentTempFolder gone{"quill-app"};
  // rmdir needs an empty folder, so this has to come before the form is built and can write
  // anything there.
  ASSERT_EQ(rmdir(gone.path().c_str()), 0);
  BoxRecorder boxes;
  TForm1 form;
  EXPECT_EQ(form.workingFilePath(), "");
  // Stops the test here if there is no box, because the lines below read the first one.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].caption, "ERROR");
  EXPECT_TRUE(boxes.boxes[0].text.contains("no longer exists")) << boxes.boxes[0].text.toStdString();
  form.table().setText(0, quill::ColFreq, "12000");
  // Even with an edit waiting, saving must not create a file in the root folder.
  form.FileSave1Click();
  EXPECT_EQ(fileExists("/tuning.tmp"), rootFileBefore);
}

}  // namespace

}  // namespace quilltest
