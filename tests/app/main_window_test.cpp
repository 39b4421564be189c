// The main window on Qt's offscreen platform: start-up, menu, size limits,
// the list file commands through their dialogs, the port items and the exit.
#include <fcntl.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QFileDialog>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <list>
#include <map>
#include <gtest/gtest.h>

#include "Unit1.h"
#include "Unit2.h"
#include "app_test_support.h"
#include "channel_grid_view.h"
#include "child_process.h"
#include "design_scale.h"
#include "file_dialogs.h"
#include "list_reader.h"
#include "list_writer.h"
#include "serial_link.h"
#include "text_export.h"

namespace quilltest {

using quill::app::BoxButtons;

namespace {

// Both captions are compared whole, so the trailing spaces count: kStart is the complete title
// with no list loaded, while kLoaded is a prefix to which the list's description is appended.
const QString kStart = "Channel list editor for Velmora Quill.   ";
const QString kLoaded = "Channel list editor for Velmora Quill.           ";

// A list in the channel list format with `count` entries in use.
std::string listBytes(const std::string& description, int count) {
  // The list is built in memory and turned into bytes by the program's own writer, so a test can
  // compare a file with the result byte for byte. Columns not set below keep whatever a new table
  // holds.
  quill::ChannelTable table;
  table.setDescription(description);
  // Entries count from 1 in their names: memory 0 holds "Mux 1".
  for (int m = 0; m < count; ++m) {
    const int n = m + 1;
    table.setText(m, quill::ColName, "Mux " + std::to_string(n));
    // The number follows the one in the name, so a single cell tells which entry it came from:
    // memory 2 holds "Mux 3" and 11003.
    table.setText(m, quill::ColFreq, std::to_string(11000 + n));
    table.setText(m, quill::ColHV, "H");
    table.setText(m, quill::ColSR, "27500");
  }
  return quill::serializeList(table);
}

// Shared set-up for the window tests. The form loads tuning.tmp from `dir` while it is
// constructed, so a test that wants a list at start-up must write that file before it declares its
// TForm1.
class MainWindowTest : public ::testing::Test {
 protected:
  // Qt needs its application object before the first widget is built, so it is made ahead of the
  // suite's tests.
  static void SetUpTestSuite() { ensureApp(); }
  // The hook lives outside the fixture and captures `this`, so it is cleared before the fixture is
  // destroyed. Otherwise a later dialog would call into a dead object.
  void TearDown() override { quill::app::setFileDialogHook({}); }

  // Chooses `path` in the next file dialog; keeps the dialog's settings.
  void choose(std::optional<QString> path) {
    // The hook's return value stands for the user's choice, and nullopt means the dialog was
    // cancelled. `path` is captured by value because the lambda outlives this call. The hook stays
    // in place for later dialogs until another choose() or TearDown replaces it.
    quill::app::setFileDialogHook([this, path](QFileDialog& dialog) {
      shownTitles.push_back(dialog.windowTitle());
      shownFilters.push_back(dialog.nameFilters().join(";;"));
      return path;
    });
  }

  // As a member, the folder exists before the test body runs and outlasts the forms declared in
  // it.
  CurrentTempFolder dir{"quill-app"};
  QStringList shownTitles;
  QStringList shownFilters;
};

TEST_F(MainWindowTest, StartsWithoutWorkingFile) {
  TForm1 form;
  EXPECT_EQ(form.windowTitle(), kStart);
  EXPECT_EQ(QApplication::applicationName(), "Channel list editor");
  EXPECT_EQ(form.workingFilePath(), dir.file("tuning.tmp"));
  // Starting up only looks for the working file; it must not create one.
  EXPECT_FALSE(fileExists(dir.file("tuning.tmp")));
  EXPECT_EQ(form.statusLine(), "");
  EXPECT_FALSE(form.link().isOpen());

  for (const char* name : {"StringGrid1", "StatusBar1", "MainMenu1", "Timer1", "Timer2"})
    EXPECT_NE(form.findChild<QObject*>(name), nullptr) << name;
  // The file dialogs are made when a command first needs one, once.
  EXPECT_EQ(form.findChild<QFileDialog*>(), nullptr);
  // The first call makes the dialog and later calls must return the same object, which the pointer
  // comparisons below check both by name and by a second call.
  QFileDialog* open = &form.OpenDialog1();
  QFileDialog* save = &form.SaveDialog1();
  EXPECT_EQ(form.findChild<QFileDialog*>("OpenDialog1"), open);
  EXPECT_EQ(form.findChild<QFileDialog*>("SaveDialog1"), save);
  EXPECT_EQ(&form.OpenDialog1(), open);
  EXPECT_EQ(&form.SaveDialog1(), save);
  EXPECT_EQ(open->acceptMode(), QFileDialog::AcceptOpen);
  EXPECT_EQ(open->fileMode(), QFileDialog::ExistingFile);
  EXPECT_EQ(save->acceptMode(), QFileDialog::AcceptSave);
  // The program asks its own "exists. Replace it?" question, so Qt's built-in confirmation has to
  // stay off or the user would be asked twice.
  EXPECT_TRUE(save->testOption(QFileDialog::DontConfirmOverwrite));
  for (QFileDialog* dialog : {open, save}) {
    EXPECT_EQ(dialog->parent(), &form);
    // Qt's own widget dialog is required because other tests type into its "fileNameEdit" child,
    // which a native dialog does not have.
    EXPECT_TRUE(dialog->testOption(QFileDialog::DontUseNativeDialog));
    EXPECT_EQ(dialog->defaultSuffix(), "lst");
  }
  EXPECT_FALSE(form.findChild<QTimer*>("Timer2")->isActive());

  QAbstractItemModel* model = form.StringGrid1->model();
  ASSERT_EQ(model->rowCount(), 300);
  ASSERT_EQ(model->columnCount(), 13);
  const QStringList headers = {"Name", "Freq", "SR",     "H/V",   "FEC",      "TSID",  "ONID",
                               "Pos",  "E/W",  "DiSEqC", "22KHz", "LNB Type", "System"};
  // Design widths before scaling, one for each column in the order of `headers`.
  const int widths[] = {185, 69, 70, 37, 51, 55, 58, 56, 45, 73, 64, 84, 64};
  const double scale = quill::app::designScale(form);
  QHeaderView* header = form.StringGrid1->horizontalHeader();
  const QFontMetrics headerText(header->font());
  for (int c = 0; c < 13; ++c) {
    EXPECT_EQ(model->headerData(c, Qt::Horizontal).toString(), headers[c]);
    // The design's width, wider where the header text would be clipped.
    EXPECT_EQ(form.StringGrid1->columnWidth(c), std::max(qRound(widths[c] * scale), header->sectionSizeHint(c)))
        << c;
    EXPECT_GE(form.StringGrid1->columnWidth(c), header->sectionSizeHint(c)) << c;
    // Checked against the bare text width as well, so the test does not rest on the size hint
    // alone: the column must be strictly wider than its caption.
    EXPECT_GT(form.StringGrid1->columnWidth(c), headerText.horizontalAdvance(headers[c])) << c;
    EXPECT_EQ(form.StringGrid1->horizontalHeader()->sectionResizeMode(c), QHeaderView::Fixed) << c;
  }
  // ASSERT stops at the first filled cell; with EXPECT a broken start could print up to 300 x 13 =
  // 3900 failures.
  for (int r = 0; r < 300; ++r)
    for (int c = 0; c < 13; ++c) ASSERT_EQ(model->index(r, c).data().toString(), "");

  EXPECT_EQ(form.StringGrid1->editTriggers(), QAbstractItemView::NoEditTriggers);
  EXPECT_EQ(form.StringGrid1->selectionBehavior(), QAbstractItemView::SelectRows);
  EXPECT_EQ(form.StringGrid1->textElideMode(), Qt::ElideNone);
  EXPECT_FALSE(model->flags(model->index(0, 0)) & Qt::ItemIsEditable);
  EXPECT_TRUE(form.findChild<QWidget*>("StatusText")->font().bold());
  // The bar is 25 design units high after scaling, or taller when its own size hint asks for more,
  // as with a large font.
  EXPECT_EQ(form.StatusBar1->height(), std::max(qRound(25 * scale), form.StatusBar1->sizeHint().height()));
  EXPECT_EQ(form.currentMemory(), 0);
}

TEST_F(MainWindowTest, LoadsWorkingFileAndKeepsItsPath) {
  const std::string bytes = listBytes("Demo list", 3);
  writeFile(dir.file("tuning.tmp"), bytes);
  TForm1 form;
  EXPECT_EQ(form.windowTitle(), kLoaded + "Demo list");
  QAbstractItemModel* model = form.StringGrid1->model();
  EXPECT_EQ(model->index(2, quill::ColName).data().toString(), "Mux 3");
  EXPECT_EQ(model->index(2, quill::ColFreq).data().toString(), "11003");
  // With three entries the rows 0 to 2 are in use, so row 3 is the first that must stay empty.
  EXPECT_EQ(model->index(3, quill::ColFreq).data().toString(), "");
  EXPECT_EQ(form.currentMemory(), 0);

  // A file dialog that changes the current directory does not move the working file.
  CurrentTempFolder elsewhere{"quill-app"};
  // A row other than 0 is selected so that the check after the save can tell a kept selection from
  // one reset to the top.
  form.setCurrentMemory(1);
  form.table().setText(1, quill::ColName, "Renamed");
  form.FileSave1Click();
  EXPECT_EQ(form.currentMemory(), 1);
  EXPECT_FALSE(fileExists(elsewhere.file("tuning.tmp")));
  // The quotes are part of the search because text fields are written quoted; a match shows that
  // the edit reached the original folder's file.
  EXPECT_NE(readFile(dir.file("tuning.tmp")).find("\"Renamed\""), std::string::npos);
  EXPECT_EQ(model->index(1, quill::ColName).data().toString(), "Renamed");
}

TEST_F(MainWindowTest, SaysSoWhenEntriesPast300WereLeftOut) {
  std::string bytes = listBytes("Long", 300);
  // Cuts out the last entry, from its "DVB" field to the end of the data with its line ending.
  // Appending it four times gives 300 + 4 = 304 entries, four more than the table holds.
  const std::string line = bytes.substr(bytes.rfind("\"DVB\""));
  for (int i = 0; i < 4; ++i) bytes += line;
  writeFile(dir.file("tuning.tmp"), bytes);
  TForm1 form;
  EXPECT_EQ(form.statusLine(), QString::fromStdString(quill::droppedEntriesMessage(4)));
  EXPECT_EQ(form.table().text(299, quill::ColName), "Mux 300");
  // Saving clears the notice about left-out entries, so the message does not linger once the
  // working file has been written from the table.
  form.FileSave1Click();
  EXPECT_EQ(form.statusLine(), "");
}

TEST_F(MainWindowTest, ResizeKeepsLimitsAndGridFillsClientArea) {
  TForm1 form;
  form.show();
  // The cases pin a minimum of 400 x 360 and a maximum width of 970. Height has no such cap: {300,
  // 200} grows in both directions, {1200, 500} loses only width, and 2000 high is kept.
  struct Case {
    QSize asked, expected;
  } cases[] = {{{300, 200}, {400, 360}},
               {{1200, 500}, {970, 500}},
               {{600, 2000}, {600, 2000}},
               {{970, 360}, {970, 360}}};
  for (const Case& c : cases) {
    form.resize(c.asked);
    // Resize and layout events have to be delivered first, or the child geometries read below
    // could still be those of the previous size.
    QApplication::processEvents();
    EXPECT_EQ(form.size(), c.expected) << c.asked.width() << "x" << c.asked.height();
    const QRect grid = form.StringGrid1->geometry();
    EXPECT_EQ(grid.width(), form.width());
    // QRect::bottom() is top + height - 1, so one is added to get the first pixel row below. A
    // grid at 0 with height 300 has bottom 299, and the status bar must start at 300, with no gap
    // or overlap.
    EXPECT_EQ(grid.bottom() + 1, form.StatusBar1->geometry().top());
    EXPECT_EQ(form.StatusBar1->geometry().bottom() + 1, form.height());
  }
}

TEST_F(MainWindowTest, MenuItemsByNameAndCaption) {
  TForm1 form;
  const QList<QAction*> top = form.MainMenu1->actions();
  QStringList topCaptions;
  for (QAction* a : top) topCaptions << a->text();
  EXPECT_EQ(topCaptions, (QStringList{"&Channel list", "&Entry", "&Send channel list to instrument",
                                      "&Update Main Firmware", "Updat&e Slave Firmware", "E&xit",
                                      "About"}));
  // Captions are compared with their "&" mnemonic marks, so moving a shortcut letter fails here
  // too.
  const std::pair<const char*, const char*> items[] = {
      {"ImportList1", "&Open"}, {"SaveList1", "Sa&ve"},      {"Save1", "&Save as"},
      {"Print1", "&Print to file"},
      {"Inser1", "&Insert"},    {"Delete1", "&Delete"},     {"Instrument1", "E&xit"},
      {"About1", "About"},      {"ImportCsv1", "&Import CSV\u2026"}, {"ExportCsv1", "&Export CSV\u2026"}};
  for (const auto& [name, caption] : items) {
    auto* action = form.findChild<QAction*>(name);
    ASSERT_NE(action, nullptr) << name;
    EXPECT_EQ(action->text(), caption);
  }
  // The items are compared by object name and in order. A separator has no object name, so "" in
  // these lists marks where one is expected.
  const std::pair<const char*, QStringList> menus[] = {
      {"Import1", {"ImportList1", "SaveList1", "Save1", "Print1", "", "ImportCsv1", "ExportCsv1",
                   "AddTransponders1"}},
      {"Entry", {"Inser1", "Delete1", "Undo1", "Redo1", "", "MoveUp1", "MoveDown1", "MoveToMemory1",
                 "Sort1", "SetForSelected1", "", "Cut1", "Copy1", "Paste1", "", "Find1", "FindNext1",
                 "FindPrevious1"}},
      {"File1", {"OnCOM11", "OnCOM21", "OnCOM31", "OnCOM41", "OnCOM51", "OnCOM61", "OnCOM71", "OnCOM81", "", "SerialPorts1"}},
      {"UpdateFirmware1", {"OnCOM12", "OnCOM22", "OnCom32", "OnCOM42", "OnCOM52", "OnCOM62", "OnCOM72", "OnCOM82", "", "SerialPorts2"}},
      {"UpdateSlaveFirmware1", {"OnCOM13", "OnCOM23", "OnCOM33", "OnCOM43", "OnCOM53", "OnCOM63", "OnCOM73", "OnCOM83", "", "SerialPorts3"}}};
  for (const auto& [menuName, names] : menus) {
    auto* menu = form.findChild<QMenu*>(menuName);
    ASSERT_NE(menu, nullptr) << menuName;
    QStringList got;
    for (QAction* a : menu->actions()) got << a->objectName();
    EXPECT_EQ(got, names) << menuName;
  }
  EXPECT_EQ(form.findChild<QAction*>("OnCOM31")->text(), "On COM&3");
  // The lower-case "om" is the item's actual name. findChild compares names exactly, so code that
  // looks it up must use this spelling.
  EXPECT_EQ(form.findChild<QAction*>("OnCom32")->text(), "On COM3");
  EXPECT_EQ(form.findChild<QAction*>("OnCOM83")->text(), "On COM8");
  EXPECT_EQ(form.findChild<QAction*>("SaveList1")->shortcut(), QKeySequence(QKeySequence::Save));
}

TEST_F(MainWindowTest, EachPortItemOpensItsPortInMenuOrder) {
  // A std::list never moves its elements as it grows, so each ScopedEnv stays where it was built
  // until the test ends.
  std::list<ScopedEnv> ports;
  for (int n = 1; n <= 8; ++n)
    ports.emplace_back("QUILL_COM" + std::to_string(n), dir.path() + "/no-such-tty" + std::to_string(n));
  writeFile(dir.file("tuning.tmp"), cleanListBytes("Ports", 2));  // no check box
  TForm1 form;
  // The tip shows the device that the environment variable maps the port to, so the variables are
  // set before the form is built.
  EXPECT_EQ(form.findChild<QAction*>("OnCom32")->statusTip(),
            QString::fromStdString("COM3 is " + dir.path() + "/no-such-tty3"));
  BoxRecorder boxes;
  QStringList expected;  // the first line of each box
  QStringList uploads;   // whether the box is the upload's
  for (const char* menu : {"File1", "UpdateFirmware1", "UpdateSlaveFirmware1"}) {
    for (QAction* item : form.findChild<QMenu*>(menu)->actions()) {
      if (!item->objectName().startsWith("On")) continue;  // the separator and "Serial ports…"
      item->trigger();
      // Character 5 of the object name is the port digit and the last one tells the menus apart:
      // "OnCOM31" gives '3', hence COM3 from the first menu.
      expected << QString("ERROR, Can't use comport 'COM%1'.").arg(item->objectName()[5]);
      // Used as a flag for each box: a non-empty string means the item came from the upload menu,
      // whose message carries extra text.
      uploads << (std::string(menu) == "File1" ? "upload" : "");
    }
  }
  // One box each: the upload's own words and the likely causes go with the port's.
  ASSERT_EQ(boxes.boxes.size(), static_cast<size_t>(expected.size()));
  for (int i = 0; i < expected.size(); ++i) {
    const QString& text = boxes.boxes[static_cast<size_t>(i)].text;
    EXPECT_EQ(boxes.boxes[static_cast<size_t>(i)].caption, "") << i;
    EXPECT_EQ(text.split('\n').first(), expected[i]) << i;
    EXPECT_EQ(text.contains("Select the comport that the\r\nInstrument is connected to..."), !uploads[i].isEmpty())
        << i;
    EXPECT_TRUE(text.contains("Likely causes: the meter is switched off")) << i;
  }
  // Failing to open a port must leave the window usable and no progress text behind.
  EXPECT_TRUE(form.isEnabled());
  EXPECT_TRUE(form.statusLine().isEmpty());
}

TEST_F(MainWindowTest, ExitAndCloseBoxClosePortAndSaveNothing) {
  int master = -1, slave = -1;
  // A pseudo-terminal stands in for the serial port: the form opens the slave by name, and the
  // master stays open but silent, so the port can be opened yet never answers.
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  ScopedEnv com5("QUILL_COM5", ttyname(slave));
  for (const char* how : {"menu", "close box"}) {
    TForm1 form;
    int exits = 0;
    bool openAtExit = true;
    // The handler notes the state of the link at the moment of exit, which shows that the port was
    // closed before the handler ran and not merely some time later. `openAtExit` starts as true so
    // that a handler that never runs also fails the check.
    form.setExitHandler([&] {
      ++exits;
      openAtExit = form.link().isOpen();
    });
    form.table().setText(0, quill::ColFreq, "12000");  // never written
    // No means going on without saving the edited table, which is why tuning.tmp must still be
    // absent at the end of each pass.
    QuestionRecorder question(quill::app::BoxAnswer::No);
    BoxRecorder boxes;  // nobody answers on the pty: "No contact", and the port is let go
    form.OnCOM51Click();
    EXPECT_FALSE(form.link().isOpen()) << how;
    // The failed send has already released the port, so it is opened again directly; without this
    // the exit would have nothing to close.
    form.link().OpenPort("COM5");  // open at the exit
    ASSERT_TRUE(form.link().isOpen()) << how;
    if (std::string(how) == "menu") {
      form.findChild<QAction*>("Instrument1")->trigger();
    } else {
      form.show();
      form.close();
    }
    EXPECT_EQ(exits, 1) << how;
    EXPECT_EQ(question.texts.size(), 2) << how;  // before the send and before the exit
    EXPECT_FALSE(openAtExit) << how;
    EXPECT_FALSE(fileExists(dir.file("tuning.tmp"))) << how;
  }
  // openpty handed both descriptors to the test, and they are closed only after both passes have
  // used the terminal.
  close(slave);
  close(master);
}

TEST_F(MainWindowTest, AboutBox) {
  TForm1 form;
  BoxRecorder boxes;
  form.findChild<QAction*>("About1")->trigger();
  // Must hold before boxes[0] is read below.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].caption, "About");
  EXPECT_EQ(boxes.boxes[0].text, "Version: 2.34");
  EXPECT_EQ(boxes.boxes[0].buttons, BoxButtons::Ok);
}

// Open, Save as and Print to file through the real dialogs, typed names.
TEST_F(MainWindowTest, OpenSaveAsAndPrintThroughTheDialogs) {
  // The old list is longer than the one opened later (20 entries against 5), so rows left over
  // from it would show up in the checks.
  writeFile(dir.file("tuning.tmp"), listBytes("Old", 20));
  TForm1 form;
  CurrentTempFolder lists{"quill-app"};  // the current directory from now on; the working file stays in `dir`
  // The extra line ending makes these bytes differ from what listBytes() gives for the same list.
  // The byte comparisons below therefore show that Open and Save as carry the file over unchanged,
  // without writing it anew from the table.
  const std::string chosen = listBytes("Opened list", 5) + "\r\n";
  writeFile(lists.file("mine.lst"), chosen);
  form.setCurrentMemory(6);

  QString title, filters;
  // The callback has to be registered before the action is triggered, because trigger() does not
  // return until the modal dialog is closed.
  whenModalShows([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    // Inside a lambda a failed ASSERT leaves only the lambda, not the test.
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    filters = dialog->nameFilters().join(";;");
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(lists.file("mine.lst")));
    // accept() is protected in QFileDialog but public in QDialog. The cast makes the call legal,
    // and as the function is virtual, QFileDialog's version still runs.
    static_cast<QDialog*>(dialog)->accept();
  });
  form.findChild<QAction*>("ImportList1")->trigger();
  EXPECT_EQ(title, "Open satellite list.");
  EXPECT_EQ(filters, "Satellite list (*.lst) (*.LST)");
  EXPECT_EQ(readFile(dir.file("tuning.tmp")), chosen);
  EXPECT_EQ(form.windowTitle(), kLoaded + "Opened list");
  EXPECT_EQ(form.StringGrid1->model()->index(4, quill::ColName).data().toString(), "Mux 5");
  // Row 5 held "Mux 6" of the old list, so an empty cell here shows that the table was replaced
  // and not merged.
  EXPECT_EQ(form.StringGrid1->model()->index(5, quill::ColFreq).data().toString(), "");
  // The selected row is kept although it now lies past the five entries of the new list.
  EXPECT_EQ(form.currentMemory(), 6);

  // Save as: a name typed without extension gets ".lst"; an existing file is
  // replaced once the user says so.
  writeFile(lists.file("copy.lst"), "old contents");
  QuestionRecorder replace(quill::app::BoxAnswer::Yes);
  // "copy" meets the existing copy.lst and "fresh" meets nothing, so the two passes together must
  // raise exactly one replace question, checked after the loop.
  for (const char* typed : {"copy", "fresh"}) {
    whenModalShows([&](QWidget* modal) {
      auto* dialog = qobject_cast<QFileDialog*>(modal);
      title = dialog->windowTitle();
      // The name is typed without a folder, so the dialog's directory decides where the file goes.
      dialog->setDirectory(QString::fromStdString(lists.path()));
      dialog->findChild<QLineEdit*>("fileNameEdit")->setText(typed);
      static_cast<QDialog*>(dialog)->accept();
    });
    form.findChild<QAction*>("Save1")->trigger();
    EXPECT_EQ(title, "Save satellite list.");
    EXPECT_EQ(readFile(lists.file(std::string(typed) + ".lst")), chosen) << typed;
  }
  EXPECT_EQ(replace.texts, QStringList{QString::fromStdString(lists.file("copy.lst")) +
                                       " exists. Replace it?"});

  choose(QString::fromStdString(lists.file("table.txt")));
  form.findChild<QAction*>("Print1")->trigger();
  EXPECT_EQ(shownTitles, QStringList{"Save satellite list as text file."});
  EXPECT_EQ(shownFilters, QStringList{"Text file (*.txt) (*.TXT)"});
  EXPECT_EQ(readFile(lists.file("table.txt")), quill::exportText(form.table()));
}

// Each file command says in the status line what it did, naming the file.
TEST_F(MainWindowTest, FileCommandsSayWhatTheyDid) {
  writeFile(dir.file("tuning.tmp"), listBytes("Old", 20));
  writeFile(dir.file("mylist.lst"), listBytes("Mine", 12));
  writeFile(dir.file("one.csv"),
            "Memory,Name,Freq,SR,H/V,FEC,TSID,ONID,Pos,E/W,DiSEqC,22KHz,LNB Type,System\r\n"
            "0,A,11778,27500,V,3/4,1,1,19.2,E,2,On,0,DVB\r\n");
  TForm1 form;
  BoxRecorder boxes;  // the import's summary: OK
  // The order matters, as each step works on the list left by the one before. The import cuts the
  // list from 12 entries to 1, and the last step then saves that one entry to saved.lst, the file
  // set by Save as.
  const std::pair<const char*, const char*> steps[] = {
      {"ImportList1", "Opened mylist.lst: 12 entries"},
      {"Save1", "Saved 12 entries as saved.lst"},
      {"Print1", "Printed 12 entries to table.txt"},
      {"ExportCsv1", "Exported 12 entries to sheet.csv"},
      {"ImportCsv1", "Imported 1 entry from one.csv"},
      {"SaveList1", "Saved 1 entry as saved.lst"},
  };
  const std::map<std::string, std::string> files = {
      {"ImportList1", "mylist.lst"}, {"Save1", "saved.lst"},     {"Print1", "table.txt"},
      {"ExportCsv1", "sheet.csv"},   {"ImportCsv1", "one.csv"}};
  for (const auto& [action, status] : steps) {
    // Cleared each time so that the message of the previous step cannot pass for this one.
    form.setStatusLine("");
    const auto file = files.find(action);
    // SaveList1 has no entry in `files`. If it wrongly opened a dialog, that would be cancelled
    // and the title count below would be 6 instead of 5.
    choose(file == files.end() ? std::nullopt
                               : std::optional<QString>(QString::fromStdString(dir.file(file->second))));
    form.findChild<QAction*>(action)->trigger();
    EXPECT_EQ(form.statusLine(), status) << action;
  }
  EXPECT_EQ(shownTitles.size(), 5);  // Save has a file by then: no dialog
  // The last Save brings the list's own file level with the working file, import included.
  EXPECT_EQ(readFile(dir.file("saved.lst")), readFile(dir.file("tuning.tmp")));
}

// The status bar names the list's own file and whether the working file
// still matches it; Save (Ctrl+S) writes it there again, and is Save as while
// the list has no file. The caption keeps the description.
TEST_F(MainWindowTest, TheListsOwnFileIsShownAndSaveWritesItAgain) {
  writeFile(dir.file("tuning.tmp"), listBytes("Old", 3));
  const std::string mine = listBytes("Mine", 2);
  writeFile(dir.file("mylist.lst"), mine);
  TForm1 form;
  EXPECT_EQ(form.listFileField(), "");

  choose(QString::fromStdString(dir.file("first.lst")));
  form.findChild<QAction*>("SaveList1")->trigger();
  EXPECT_EQ(shownTitles, QStringList{"Save satellite list."});
  EXPECT_EQ(readFile(dir.file("first.lst")), listBytes("Old", 3));
  EXPECT_EQ(form.listFileField(), "first.lst");

  choose(QString::fromStdString(dir.file("mylist.lst")));
  form.findChild<QAction*>("ImportList1")->trigger();
  EXPECT_EQ(form.listFileField(), "mylist.lst");
  form.table().setText(0, quill::ColName, "Edited");
  // This writes the working file only. The list's own file keeps its old bytes, and that
  // difference is what the status field reports.
  form.FileSave1Click();
  EXPECT_EQ(form.listFileField(), "mylist.lst (changed since saved)");
  EXPECT_EQ(readFile(dir.file("mylist.lst")), mine);

  form.show();
  form.activateWindow();
  // Keyboard shortcuts are only matched in the active window, so the key press has to wait for
  // activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
  // The key goes to the grid, not to the menu, to show that Ctrl+S works while the grid has the
  // focus.
  QTest::keyClick(form.StringGrid1, Qt::Key_S, Qt::ControlModifier);
  EXPECT_EQ(shownTitles.size(), 2);  // Open's dialog only
  EXPECT_EQ(readFile(dir.file("mylist.lst")), readFile(dir.file("tuning.tmp")));
  EXPECT_NE(readFile(dir.file("mylist.lst")).find("\"Edited\""), std::string::npos);
  EXPECT_EQ(form.listFileField(), "mylist.lst");
  EXPECT_EQ(form.windowTitle(), kLoaded + "Mine");
}

TEST_F(MainWindowTest, CancelledDialogsChangeNothing) {
  const std::string bytes = listBytes("Kept", 2);
  writeFile(dir.file("tuning.tmp"), bytes);
  TForm1 form;
  BoxRecorder boxes;
  // One call serves all three commands, since the hook stays installed.
  choose(std::nullopt);
  for (const char* name : {"ImportList1", "Save1", "Print1"}) form.findChild<QAction*>(name)->trigger();
  EXPECT_EQ(shownTitles.size(), 3);
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(readFile(dir.file("tuning.tmp")), bytes);
  // Counts the folder's entries: tuning.tmp must be the only one, so a cancelled command may not
  // leave even a temporary file.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);
  EXPECT_EQ(form.windowTitle(), kLoaded + "Kept");
}

TEST_F(MainWindowTest, FailuresAreShownAndKeepTableAndFiles) {
  const std::string bytes = listBytes("Kept", 2);
  writeFile(dir.file("tuning.tmp"), bytes);
  TForm1 form;
  BoxRecorder boxes;
  // The folder "gone" does not exist, so files below it can be neither read nor created, whoever
  // runs the test.
  const std::string missing = dir.file("gone/list");

  // Writes that fail as root too: a file size limit below the list's size.
  form.table().setText(2, quill::ColFreq, "12345");
  struct rlimit old {};
  getrlimit(RLIMIT_FSIZE, &old);
  // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the write
  // fail with an error that the form can report.
  signal(SIGXFSZ, SIG_IGN);
  struct rlimit small = old;
  // Only the soft limit is lowered. The hard limit stays, so the old value can be restored without
  // privileges.
  small.rlim_cur = 64;
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  form.FileSave1Click();
  // Restored before the first check, because a failing ASSERT leaves the test and would keep the
  // limit on for the rest of the process.
  setrlimit(RLIMIT_FSIZE, &old);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].caption, "ERROR");
  EXPECT_TRUE(boxes.boxes[0].text.startsWith(
      QString::fromStdString("The channel list could not be saved to " + dir.file("tuning.tmp") + ":\n")))
      << boxes.boxes[0].text.toStdString();
  // A failed save must leave the previous working file whole, neither cut short nor partly
  // overwritten.
  EXPECT_EQ(readFile(dir.file("tuning.tmp")), bytes);
  EXPECT_EQ(form.table().text(2, quill::ColFreq), "12345");  // no reload

  QuestionRecorder question(quill::app::BoxAnswer::No);  // Save as: go on as it is
  const std::pair<const char*, std::string> commands[] = {
      {"ImportList1", missing + ".lst"}, {"Save1", missing + ".lst"}, {"Print1", missing + ".txt"}};
  for (const auto& [name, path] : commands) {
    choose(QString::fromStdString(path));
    form.findChild<QAction*>(name)->trigger();
    // The box from the failed save stays in the list, so each command brings the count to 2, and
    // popping its box returns it to 1 for the next.
    ASSERT_EQ(boxes.boxes.size(), 2u) << name;
    EXPECT_EQ(boxes.boxes.back().caption, "ERROR");
    EXPECT_TRUE(boxes.boxes.back().text.contains(QString::fromStdString(path))) << name;
    boxes.boxes.pop_back();
  }
  EXPECT_EQ(readFile(dir.file("tuning.tmp")), bytes);
  EXPECT_EQ(form.table().text(2, quill::ColFreq), "12345");
  EXPECT_EQ(form.windowTitle(), kLoaded + "Kept");
}

TEST_F(MainWindowTest, SaveAsWithoutWorkingFileCreatesNothing) {
  TForm1 form;
  BoxRecorder boxes;
  choose(QString::fromStdString(dir.file("out.lst")));
  form.Save1Click();
  // The chosen name must not appear even as an empty file when there is no working file to save
  // from.
  EXPECT_FALSE(fileExists(dir.file("out.lst")));
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_TRUE(boxes.boxes[0].text.contains("working file")) << boxes.boxes[0].text.toStdString();
}

TEST_F(MainWindowTest, GridKeysAndDoubleClickReachTheCommands) {
  writeFile(dir.file("tuning.tmp"), listBytes("Keys", 3));
  TForm1 form;
  // Declared after the form, so it is destroyed first; it is built on a reference to the form and
  // must not outlive it.
  TForm2 dialog(form);
  form.setEntryDialog(&dialog);
  form.show();
  // `false` makes the recorder answer Cancel, so the delete question below leaves the entry in
  // place.
  BoxRecorder boxes(false);

  form.setCurrentMemory(1);
  QTest::keyClick(form.StringGrid1, Qt::Key_Delete, Qt::ShiftModifier);
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].caption, "");
  EXPECT_EQ(boxes.boxes[0].text, "Delete entry, Are you sure?");
  EXPECT_EQ(boxes.boxes[0].buttons, BoxButtons::OkCancel);
  EXPECT_EQ(form.table().text(1, quill::ColName), "Mux 2");  // Cancel

  QTest::keyClick(form.StringGrid1, Qt::Key_Enter);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle(), "Memory 1");
  // Hidden after each use, so that the next isVisible() check proves a fresh opening.
  dialog.hide();

  const QRect cell = form.StringGrid1->visualRect(form.StringGrid1->model()->index(2, 1));
  // A real double click arrives as a click followed by the double-click event, so both are sent.
  // The click also moves the selection to row 2.
  QTest::mouseClick(form.StringGrid1->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(form.StringGrid1->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(form.currentMemory(), 2);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle(), "Memory 2");
  dialog.hide();

  // The header row is part of the grid: a double click there opens the current row.
  QHeaderView* header = form.StringGrid1->horizontalHeader();
  // A point 5 pixels inside the left edge of column 4 and halfway down the header, in the header
  // viewport's own coordinates.
  const QPoint title(header->sectionViewportPosition(4) + 5, header->height() / 2);
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, title);
  QTest::mouseDClick(header->viewport(), Qt::LeftButton, {}, title);
  EXPECT_EQ(form.currentMemory(), 2);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(dialog.windowTitle(), "Memory 2");
  dialog.hide();

  form.setCurrentMemory(0);
  QTest::keyClick(form.StringGrid1, Qt::Key_Insert);
  // Insert opens an empty entry at the current memory and shifts the rest down: "Mux 1" moves from
  // memory 0 to memory 1.
  EXPECT_EQ(form.table().text(0, quill::ColName), "");
  EXPECT_EQ(form.table().text(1, quill::ColName), "Mux 1");
  dialog.hide();

  // Removes the empty entry just inserted, so "Mux 1" moves back up to memory 0. The box count
  // stays at 1, the one from Shift+Delete.
  form.findChild<QAction*>("Delete1")->trigger();  // no question from the menu
  EXPECT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(form.table().text(0, quill::ColName), "Mux 1");
}

}  // namespace

}  // namespace quilltest
