// Open and the working file on the real main window (offscreen): the
// questions before Open, the file dialogs' own folders, a working file that
// another program changed, the memory numbers and the sizes of the boxes.
#include <signal.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <gtest/gtest.h>
#include <unistd.h>

#include "Unit1.h"
#include "app_test_support.h"
#include "child_process.h"
#include "channel_grid_view.h"
#include "csv_commands.h"
#include "file_dialogs.h"
#include "left_out_report.h"
#include "link_ui.h"
#include "list_reader.h"
#include "scoped_env.h"
#include "send_check.h"

namespace quilltest {

using quill::app::BoxAnswer;

namespace {

class OpenAndDiskTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApp(); }
  void TearDown() override { quill::app::setFileDialogHook({}); }
  void chooseOnOpen(const std::string& path) {
    quill::app::setFileDialogHook([path](QFileDialog&) { return QString::fromStdString(path); });
  }
  static void trigger(TForm1& form, const char* name) { form.findChild<QAction*>(name)->trigger(); }

  CurrentTempFolder dir{"quill-app"};
  const std::string mine = cleanListBytes("Mine", 3);
};

TEST_F(OpenAndDiskTest, OpenAsksAboutUnsavedEditsBeforeTheDialog) {
  writeFile(dir.file("other.lst"), cleanListBytes("Other", 1));
  for (BoxAnswer answer : {BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel}) {
    const int n = static_cast<int>(answer);
    writeFile(dir.file("tuning.tmp"), mine);
    TForm1 form;
    form.table().setText(0, quill::ColName, "Edited");
    QuestionRecorder question(answer);
    int dialogs = 0;
    quill::app::setFileDialogHook([&](QFileDialog&) {
      ++dialogs;
      return QString::fromStdString(dir.file("other.lst"));
    });
    trigger(form, "ImportList1");
    EXPECT_EQ(question.texts, QStringList{TForm1::kUnsavedQuestion}) << n;
    EXPECT_EQ(dialogs, answer == BoxAnswer::Cancel ? 0 : 1) << n;
    EXPECT_EQ(form.table().description(), answer == BoxAnswer::Cancel ? "Mine" : "Other") << n;
    if (answer == BoxAnswer::Yes) {  // written first, so Undo finds the edit in the file's list
      form.Undo1Click();
      EXPECT_EQ(form.table().text(0, quill::ColName), "Edited");
    }
  }
}

TEST_F(OpenAndDiskTest, OpenAsksBeforeTakingAFileThatIsNoList) {
  struct Case {
    const char* name;
    std::string bytes;
    std::string reason;  // empty: a list, no question
  };
  const std::string image = std::string("\x7f" "ELF\x02\x01\x01", 7) + std::string(64, '\0');
  const std::string list = cleanListBytes("Nul", 1);
  const Case cases[] = {
      {"main.bin", image, "no \"VERSION\" header; binary content (a NUL byte at offset 7)"},
      {"notes.txt", "Frequencies to try:\n11778 V\n", "no \"VERSION\" header"},
      {"nul.lst", list + std::string(1, '\0'),
       "binary content (a NUL byte at offset " + std::to_string(list.size()) + ")"},
      {"empty.lst", cleanListBytes("Empty", 0), ""},
  };
  for (const Case& c : cases) {
    for (BoxAnswer answer : {BoxAnswer::Yes, BoxAnswer::No}) {
      SCOPED_TRACE(std::string(c.name) + (answer == BoxAnswer::Yes ? " yes" : " no"));
      writeFile(dir.file("tuning.tmp"), mine);
      writeFile(dir.file(c.name), c.bytes);
      TForm1 form;
      QuestionRecorder question(answer);
      chooseOnOpen(dir.file(c.name));
      trigger(form, "ImportList1");
      const bool asked = !c.reason.empty();
      if (asked) {
        ASSERT_EQ(question.texts.size(), 1);
        EXPECT_EQ(question.texts[0].toStdString(), dir.file(c.name) + " is no channel list (" +
                                                       c.reason + "). Open it anyway?");
      } else {
        EXPECT_TRUE(question.texts.isEmpty());
      }
      const bool opened = !asked || answer == BoxAnswer::Yes;
      EXPECT_EQ(readFile(dir.file("tuning.tmp")), opened ? c.bytes : mine);
      EXPECT_EQ(form.table().description() == "Mine", !opened);
    }
  }
}

// Real dialogs: each command is accepted with a file in a folder of its own,
// the way a user leaves the name in the box; the next command must not show it.
// A list of more than 300 entries opens with a box that names those left out;
// the list itself opens as before. One that fits shows no box.
TEST_F(OpenAndDiskTest, OpenNamesTheEntriesPast300InABox) {
  std::string bytes = cleanListBytes("Long", 300);
  const std::string line = bytes.substr(bytes.rfind("\"DVB\""));
  for (int i = 0; i < 2; ++i) bytes += line;
  writeFile(dir.file("long.lst"), bytes);
  writeFile(dir.file("short.lst"), cleanListBytes("Short", 300));
  writeFile(dir.file("tuning.tmp"), mine);
  TForm1 form;
  BoxRecorder boxes;
  chooseOnOpen(dir.file("long.lst"));
  trigger(form, "ImportList1");
  ASSERT_EQ(boxes.boxes.size(), 1u);
  quill::ChannelTable table;
  const quill::LoadResult load = quill::loadListFromBytes(bytes, table);
  QString expected = QString::fromStdString(quill::droppedEntriesMessage(2)) + ' ' +
                     quill::app::kLeftOutConsequence + "\n\n";
  expected += QString::fromStdString(quill::leftOutEntriesLines(load)[0]) + '\n' +
              QString::fromStdString(quill::leftOutEntriesLines(load)[1]);
  EXPECT_EQ(boxes.boxes[0].caption, quill::app::kLeftOutCaption);
  EXPECT_EQ(boxes.boxes[0].text, expected);
  EXPECT_TRUE(boxes.boxes[0].text.contains("line 302, memory 300: \""));
  EXPECT_EQ(form.table().description(), "Long");
  EXPECT_TRUE(form.statusLine().endsWith(QString::fromStdString(quill::droppedEntriesMessage(2))))
      << form.statusLine().toStdString();
  EXPECT_EQ(readFile(dir.file("tuning.tmp")), bytes);

  chooseOnOpen(dir.file("short.lst"));
  trigger(form, "ImportList1");
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(form.table().description(), "Short");
}

// Copies of the working file that an editor killed while writing left behind
// go at the start; one a running process is still writing stays.
TEST_F(OpenAndDiskTest, StartRemovesTheLeftoversOfKilledWriters) {
  pid_t ended = spawnProgram({"true"}, {});
  const std::string gone = dir.file("tuning.tmp.tmp-" + std::to_string(ended) + "-0");
  waitProgram(ended);
  pid_t running = spawnProgram({"sleep", "600"}, {});
  const std::string kept = dir.file("tuning.tmp.tmp-" + std::to_string(running) + "-0");
  writeFile(gone, mine);
  writeFile(kept, mine);
  writeFile(dir.file("tuning.tmp"), mine);
  {
    TForm1 form;
    EXPECT_FALSE(fileExists(gone));
    EXPECT_TRUE(fileExists(kept));
    EXPECT_EQ(form.table().description(), "Mine");
  }
  kill(running, SIGKILL);
  waitProgram(running);
}

TEST_F(OpenAndDiskTest, EachFileCommandKeepsItsOwnFolderAndNoOtherName) {
  writeFile(dir.file("tuning.tmp"), mine);
  TForm1 form;
  BoxRecorder boxes;  // the CSV import of a list file says it is no CSV
  QuestionRecorder replace(BoxAnswer::Yes);  // the second round writes over the first one's files
  struct Command {
    const char* folder;
    const char* file;
    std::function<void()> run;
  };
  auto firmware = [&form](const char* title, const char* pattern) {
    return [&form, title, pattern] {
      form.linkUi().chooseOpenFile({".", title, pattern, "Firmware|*"});
    };
  };
  const std::vector<Command> commands = {
      {"main", "main.bin", firmware("Open main firmware.", "*.bin")},
      {"open", "list.lst", [&] { trigger(form, "ImportList1"); }},
      {"slave", "slave.hex", firmware("Open slave firmware.", "*.hex")},
      {"save", "copy.lst", [&] { trigger(form, "Save1"); }},
      {"print", "table.txt", [&] { trigger(form, "Print1"); }},
      {"export", "list.csv", [&] { trigger(form, "ExportCsv1"); }},
      {"import", "list.lst", [&] { trigger(form, "ImportCsv1"); }},
  };
  for (const Command& c : commands) {
    QDir().mkdir(QString::fromStdString(dir.file(c.folder)));
    writeFile(dir.file(c.folder) + "/" + c.file, mine);
  }
  for (int round = 0; round < 2; ++round) {
    for (const Command& c : commands) {
      SCOPED_TRACE(std::string(c.folder) + " round " + std::to_string(round));
      QString shownFolder, shownName;
      whenModalShows([&](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        shownFolder = dialog->directory().absolutePath();
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        shownName = name->text();
        name->setText(QString::fromStdString(dir.file(c.folder) + "/" + c.file));
        static_cast<QDialog*>(dialog)->accept();
      });
      c.run();
      EXPECT_EQ(shownFolder.toStdString(), round == 0 ? dir.path() : dir.file(c.folder));
      EXPECT_EQ(shownName.toStdString(), "");
    }
  }
}

// A list written over by a wrong click is lost: each command that writes a
// chosen file asks first, and the answer decides; a new file is not asked about.
TEST_F(OpenAndDiskTest, SaveAsPrintAndExportAskBeforeReplacingAFile) {
  writeFile(dir.file("tuning.tmp"), mine);
  const std::string target = dir.file("precious.lst");
  for (const char* command : {"Save1", "Print1", "ExportCsv1"}) {
    for (BoxAnswer answer : {BoxAnswer::Yes, BoxAnswer::No}) {
      SCOPED_TRACE(std::string(command) + (answer == BoxAnswer::Yes ? " yes" : " no"));
      writeFile(target, "a list of its own");
      TForm1 form;
      QuestionRecorder question(answer);
      BoxRecorder boxes;
      chooseOnOpen(target);
      trigger(form, command);
      EXPECT_EQ(question.texts, QStringList{QString::fromStdString(target) + " exists. Replace it?"});
      EXPECT_EQ(readFile(target) == "a list of its own", answer == BoxAnswer::No);
      EXPECT_TRUE(boxes.boxes.empty());
    }
    SCOPED_TRACE(command);
    ::unlink(target.c_str());
    TForm1 form;
    QuestionRecorder none(BoxAnswer::No);
    chooseOnOpen(target);
    trigger(form, command);
    EXPECT_TRUE(none.texts.isEmpty());
    EXPECT_TRUE(fileExists(target));
  }
}

// The real box: No is the default, so Enter keeps the file.
TEST_F(OpenAndDiskTest, EnterOnTheReplaceQuestionKeepsTheFile) {
  writeFile(dir.file("tuning.tmp"), mine);
  writeFile(dir.file("precious.lst"), "kept");
  TForm1 form;
  chooseOnOpen(dir.file("precious.lst"));
  QString shown;
  whenModalShows([&](QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    ASSERT_NE(box, nullptr);
    shown = box->text();
    QTest::keyClick(box, Qt::Key_Return);
  });
  trigger(form, "Save1");
  EXPECT_EQ(shown.toStdString(), dir.file("precious.lst") + " exists. Replace it?");
  EXPECT_EQ(readFile(dir.file("precious.lst")), "kept");
}

// The working file, by its name or through a link: Save as copies it onto
// itself unasked; the text and CSV exports refuse to write over the list.
TEST_F(OpenAndDiskTest, TheWorkingFileIsNotAskedAboutAndNotLostToAnExport) {
  writeFile(dir.file("tuning.tmp"), mine);
  ASSERT_EQ(::symlink(dir.file("tuning.tmp").c_str(), dir.file("link.lst").c_str()), 0);
  for (const char* command : {"Save1", "Print1", "ExportCsv1"}) {
    for (const char* name : {"tuning.tmp", "link.lst"}) {
      SCOPED_TRACE(std::string(command) + " " + name);
      TForm1 form;
      QuestionRecorder question(BoxAnswer::Yes);
      BoxRecorder boxes;
      chooseOnOpen(dir.file(name));
      trigger(form, command);
      EXPECT_TRUE(question.texts.isEmpty());
      EXPECT_EQ(readFile(dir.file("tuning.tmp")), mine);
      if (std::string(command) == "Save1") {
        EXPECT_TRUE(boxes.boxes.empty());
        continue;
      }
      ASSERT_EQ(boxes.boxes.size(), 1u);
      EXPECT_EQ(boxes.boxes[0].caption, "ERROR");
      EXPECT_TRUE(boxes.boxes[0].text.endsWith(quill::app::kWorkingFileChosenReason))
          << boxes.boxes[0].text.toStdString();
    }
  }
}

TEST_F(OpenAndDiskTest, GridRowsShowMemoryNumbers) {
  writeFile(dir.file("tuning.tmp"), mine);
  TForm1 form;
  const QAbstractItemModel* model = form.StringGrid1->model();
  EXPECT_FALSE(form.StringGrid1->verticalHeader()->isHidden());
  EXPECT_EQ(model->headerData(0, Qt::Vertical).toInt(), 0);
  EXPECT_EQ(model->headerData(299, Qt::Vertical).toInt(), 299);
}

enum class Step { Write, Send };

// Another program rewrites the working file; the next write and the next send
// each ask, and each answer does what it says.
TEST_F(OpenAndDiskTest, ChangedWorkingFileIsReloadedOverwrittenOrLeftAlone) {
  ScopedEnv com1("QUILL_COM1", dir.file("no-such-tty"));
  const std::string theirs = cleanListBytes("Theirs", 2);
  for (Step step : {Step::Write, Step::Send}) {
    for (BoxAnswer answer : {BoxAnswer::Yes, BoxAnswer::No, BoxAnswer::Cancel}) {
      const std::string what = std::string(step == Step::Write ? "write" : "send") + "/" +
                               std::to_string(static_cast<int>(answer));
      SCOPED_TRACE(what);
      writeFile(dir.file("tuning.tmp"), mine);
      TForm1 form;
      // Rewritten with the same bytes: nothing to ask.
      writeFile(dir.file("tuning.tmp"), mine);
      {
        QuestionRecorder none(BoxAnswer::Cancel);
        form.table().setText(0, quill::ColName, "Written");
        form.FileSave1Click();
        EXPECT_TRUE(none.texts.isEmpty());
      }
      writeFile(dir.file("tuning.tmp"), theirs);
      if (step == Step::Write) form.table().setText(1, quill::ColName, "Edited");

      QuestionRecorder question(answer);
      BoxRecorder boxes;  // the port box says the send went on
      if (step == Step::Write) {
        form.FileSave1Click();
      } else {
        trigger(form, "OnCOM11");
      }
      ASSERT_EQ(question.texts.size(), 1);
      EXPECT_TRUE(question.texts[0].startsWith("Another program changed the working file " +
                                               QString::fromStdString(dir.file("tuning.tmp"))))
          << question.texts[0].toStdString();
      const std::string file = readFile(dir.file("tuning.tmp"));
      switch (answer) {
        case BoxAnswer::Yes:  // reload: the grid shows their list, Undo brings ours back
          EXPECT_EQ(file, theirs);
          EXPECT_EQ(form.table().description(), "Theirs");
          EXPECT_TRUE(boxes.boxes.empty());
          form.Undo1Click();
          EXPECT_EQ(form.table().text(0, quill::ColName), "Written");
          EXPECT_EQ(form.table().text(1, quill::ColName), step == Step::Write ? "Edited" : "Mux 2");
          break;
        case BoxAnswer::No:  // overwrite, then go on
          EXPECT_NE(file.find("\"Written\""), std::string::npos);
          EXPECT_EQ(file.find("\"Edited\"") != std::string::npos, step == Step::Write);
          EXPECT_EQ(form.unsavedField(), "");
          EXPECT_EQ(!boxes.boxes.empty(), step == Step::Send);
          break;
        case BoxAnswer::Cancel:
          EXPECT_EQ(file, theirs);
          EXPECT_EQ(form.table().description(), "Mine");
          EXPECT_EQ(form.unsavedField().isEmpty(), step == Step::Send);
          EXPECT_TRUE(boxes.boxes.empty());
          break;
      }
    }
  }
}

// Findings of a short list are all on the screen at once: wrapped, no
// scrolling; a long list scrolls vertically inside a box that fits the screen.
TEST_F(OpenAndDiskTest, DetailBoxesAreSizedToTheirContent) {
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  const QString longLine = "memory 7, Name: " + QString("a finding with many words ").repeated(12);
  struct Case {
    QStringList details;
    bool scrolls;
  };
  QStringList many;
  for (int m = 0; m < 300; ++m) many << QStringLiteral("memory %1, SR: empty, stored as '0'").arg(m);
  const Case cases[] = {{{"memory 0, Freq: 799 MHz is below 800"}, false},
                        {{"memory 0, SR: empty", longLine, "list: no entry in use"}, false},
                        {many, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.details.size());
    int horizontalMax = -1, verticalMax = -1;
    QSize size;
    whenModalShows([&](QWidget* modal) {
      QApplication::processEvents();
      if (auto* area = modal->findChild<QPlainTextEdit*>("Details")) {
        horizontalMax = area->horizontalScrollBar()->maximum();
        verticalMax = area->verticalScrollBar()->maximum();
      }
      size = modal->frameGeometry().size();
      static_cast<QDialog*>(modal)->reject();
    });
    quill::app::showDetailBox("Channel list check", "Checked before sending.", c.details,
                              quill::app::BoxButtons::SendAnywayCancel);
    EXPECT_EQ(horizontalMax, 0);
    EXPECT_EQ(verticalMax > 0, c.scrolls);
    EXPECT_LE(size.width(), screen.width() * 0.75);
    EXPECT_LE(size.height(), screen.height() * 0.8);
    EXPECT_GT(size.height(), 0);
  }
}

}  // namespace

}  // namespace quilltest
