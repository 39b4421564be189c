// The list outside the editor, on the real main window (offscreen): CSV
// export and import with its summary box, the check before a send, and the
// cells the check marks in the grid.
#include <unistd.h>

#include <cstdlib>

#include <QAction>
#include <QApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QPalette>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include "Unit1.h"
#include "app_test_support.h"
#include "channel_grid_view.h"
#include "channel_table_model.h"
#include "csv_list.h"
#include "finding_colours.h"
#include "file_dialogs.h"
#include "list_reader.h"
#include "list_writer.h"
#include "scoped_env.h"
#include "serial_link.h"

namespace quilltest {

using quill::app::BoxAnswer;
using quill::app::BoxButtons;

namespace {

// The full set of columns; a test about missing columns writes a shorter header of its own.
const char* const kCsvHeader =
    "Memory,Name,Freq,SR,H/V,FEC,TSID,ONID,Pos,E/W,DiSEqC,22KHz,LNB Type,System\r\n";

// A clean list of two entries with cells changed: (memory, column, text).
std::string listWith(std::vector<std::tuple<int, int, std::string>> cells) {
  quill::ChannelTable table;
  // Starting from a list the check finds nothing in means that any finding comes from the cells
  // changed here.
  quill::loadListFromBytes(cleanListBytes("Checked", 2), table);
  for (const auto& [memory, column, text] : cells) table.setText(memory, column, text);
  return quill::serializeList(table);
}

class CsvAndCheckTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApp(); }
  void TearDown() override {
    // The hooks set by the tests refer to their local variables, so none may outlive its test.
    quill::app::setFileDialogHook({});
  }
  QAction* item(TForm1& form, const char* name) { return form.findChild<QAction*>(name); }
  // The form has its list as soon as it is constructed, so tests write tuning.tmp here first and
  // make the form afterwards.
  CurrentTempFolder dir{"quill-app"};
};

TEST_F(CsvAndCheckTest, ExportWritesTheGridsListThroughAnEmptyNameBox) {
  writeFile(dir.file("tuning.tmp"), cleanListBytes("Out", 3));
  TForm1 form;
  form.table().setText(1, quill::ColName, "Unsaved");  // the grid is exported, as shown
  QString shownName;
  // Armed before the trigger below, which does not return until the dialog is closed.
  whenModalShows([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    shownName = dialog->findChild<QLineEdit*>("fileNameEdit")->text();
    dialog->setDirectory(QString::fromStdString(dir.path()));
    // Typed without an ending; the file must still appear as sheet.csv.
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText("sheet");
    // QFileDialog makes accept protected while QDialog has it public; the call is virtual, so the
    // file dialog's own version still runs.
    static_cast<QDialog*>(dialog)->accept();
  });
  item(form, "ExportCsv1")->trigger();
  EXPECT_EQ(shownName, "");
  EXPECT_EQ(readFile(dir.file("sheet.csv")), quill::exportCsv(form.table()));
  // The edited name was never written to tuning.tmp, so finding it here proves that the grid was
  // exported and not the working file.
  EXPECT_NE(readFile(dir.file("sheet.csv")).find(",Unsaved,"), std::string::npos);
}

TEST_F(CsvAndCheckTest, ImportSummaryOkAppliesAsOneUndoableStepCancelChangesNothing) {
  const std::string old = cleanListBytes("Old", 2);
  writeFile(dir.file("tuning.tmp"), old);
  writeFile(dir.file("sheet.csv"),
                     std::string("# description: Sheet\r\n") + kCsvHeader +
                         "0,Alpha,11778,27500,V,3/4,1051,1,19.2,E,2,On,0,DVB\r\n"
                         "1,Beta,500\r\n"
                         "2,A name of twenty chars,12000,27500,H,3/4,1,1,5.0,W,No,Off,0,DVB\r\n");
  TForm1 form;
  QStringList titles, suffixes;
  // Stands in for the user's choice of file and notes how the dialog was set up each time.
  quill::app::setFileDialogHook([&](QFileDialog& dialog) {
    titles << dialog.windowTitle();
    suffixes << dialog.defaultSuffix();
    return QString::fromStdString(dir.file("sheet.csv"));
  });

  {
    // False answers the summary with Cancel; the file, the grid and the undo state must then be as
    // before.
    BoxRecorder cancel(false);
    item(form, "ImportCsv1")->trigger();
    ASSERT_EQ(cancel.boxes.size(), 1u);
    const Box& box = cancel.boxes[0];
    EXPECT_EQ(box.caption, "Import CSV");
    EXPECT_EQ(box.buttons, BoxButtons::OkCancel);
    for (const char* part : {"2 entries read from ", "1 row was left out.", "1 value was changed",
                             "line 4, Freq: 500 MHz is below 800",
                             "line 5, Name: longer than 16 characters"})
      EXPECT_TRUE(box.text.contains(part)) << part << "\n" << box.text.toStdString();
  }
  EXPECT_EQ(readFile(dir.file("tuning.tmp")), old);
  EXPECT_EQ(form.table().text(0, quill::ColName), "Mux 1");
  EXPECT_FALSE(item(form, "Undo1")->isEnabled());

  {
    BoxRecorder ok(true);
    item(form, "ImportCsv1")->trigger();
    EXPECT_EQ(ok.boxes.size(), 1u);
  }
  // One entry for each of the two imports, the cancelled one included.
  EXPECT_EQ(titles, QStringList(2, "Import satellite list from CSV file."));
  EXPECT_EQ(suffixes, QStringList(2, "csv"));
  // The writer closed the gap of the row left out: grid and file agree.
  EXPECT_EQ(form.table().text(0, quill::ColName), "Alpha");
  // This row was memory 2 in the CSV file and moved up to 1 when Beta was left out.
  EXPECT_EQ(form.table().text(1, quill::ColName), "A name of twenty");
  EXPECT_FALSE(form.table().memoryInUse(2));
  EXPECT_EQ(readFile(dir.file("tuning.tmp")), quill::serializeList(form.table()));
  EXPECT_EQ(form.windowTitle(), QString(TForm1::kListCaption) + "Sheet");
  EXPECT_EQ(form.unsavedField(), "");

  // A single undo brings back the file, the grid and the caption; that Undo is disabled afterwards
  // shows the import was one step.
  item(form, "Undo1")->trigger();
  EXPECT_EQ(readFile(dir.file("tuning.tmp")), old);
  EXPECT_EQ(form.table().text(0, quill::ColName), "Mux 1");
  EXPECT_EQ(form.windowTitle(), QString(TForm1::kListCaption) + "Old");
  EXPECT_FALSE(item(form, "Undo1")->isEnabled());
}

// After the import the first row it changed is current and in sight, not the
// row that was current before; a column the file lacks is one line of the
// summary, not a change in every row.
TEST_F(CsvAndCheckTest, ImportShowsTheFirstChangedRowAndAMissingColumnOnce) {
  writeFile(dir.file("tuning.tmp"), cleanListBytes("Old", 4));
  // The first two rows equal memories 0 and 1 of the old list, so memory 2 is the first that
  // changes.
  writeFile(dir.file("sheet.csv"),
            std::string(kCsvHeader) + "0,Mux 1,11001,27500,V,3/4,1051,1,19.2,E,2,On,0,DVB\r\n"
                                      "1,Mux 2,11002,27500,V,3/4,1051,1,19.2,E,2,On,0,DVB\r\n"
                                      "2,Other,12000,27500,V,3/4,1051,1,19.2,E,2,On,0,DVB\r\n");
  writeFile(dir.file("short.csv"), "Memory,Name,Freq,SR,H/V,FEC,Pos,E/W,DiSEqC,22KHz,LNB Type,System\r\n"
                                   "0,A,11778,27500,V,3/4,19.2,E,2,On,0,DVB\r\n"
                                   "1,B,11779,27500,V,3/4,19.2,E,2,On,0,DVB\r\n");
  TForm1 form;
  // Far from the changed row, so that the import has to move the current row and scroll.
  form.setCurrentMemory(249);
  std::string chosen = "sheet.csv";
  // Reads chosen at each call, so the second import gets the other file without a new hook.
  quill::app::setFileDialogHook(
      [&](QFileDialog&) { return QString::fromStdString(dir.file(chosen)); });
  {
    // The block ends this recorder before the next one is made: its destructor clears the shared
    // hook, which would otherwise cut off the later recorder.
    BoxRecorder ok(true);
    item(form, "ImportCsv1")->trigger();
  }
  EXPECT_EQ(form.table().text(2, quill::ColName), "Other");
  EXPECT_EQ(form.currentMemory(), 2);
  form.show();
  // Lets the shown window be laid out before the row's position is measured.
  QApplication::processEvents();
  const QRect shown = form.StringGrid1->visualRect(form.StringGrid1->model()->index(2, 0));
  EXPECT_TRUE(form.StringGrid1->viewport()->rect().contains(shown.center()));

  chosen = "short.csv";
  BoxRecorder ok(true);
  item(form, "ImportCsv1")->trigger();
  ASSERT_EQ(ok.boxes.size(), 1u);
  const QString text = ok.boxes[0].text;
  EXPECT_TRUE(text.contains("\n\nNot in the file:\n  no TSID column: stored as 0 in every row\n"
                            "  no ONID column: stored as 0 in every row"))
      << text.toStdString();
  EXPECT_FALSE(text.contains("line 2, TSID")) << text.toStdString();
  EXPECT_FALSE(text.contains("changed")) << text.toStdString();
}

// A file that is not all UTF-8 is imported only as the user chooses.
TEST_F(CsvAndCheckTest, ImportAsksHowToReadAFileThatIsNotAllUtf8) {
  const std::string old = cleanListBytes("Old", 2);
  writeFile(dir.file("tuning.tmp"), old);
  writeFile(dir.file("mixed.csv"), std::string(kCsvHeader) +
                                       "0,Caf\xc3\xa9,11778,27500,V,3/4,1,1,19.2,E,2,On,0,DVB\r\n"
                                       "1,Th\xe9,11779,27500,V,3/4,1,1,19.2,E,2,On,0,DVB\r\n");
  TForm1 form;
  quill::app::setFileDialogHook(
      [&](QFileDialog&) { return QString::fromStdString(dir.file("mixed.csv")); });
  struct Case {
    BoxAnswer answer;
    int boxes;          // summary boxes after the question
    std::string name1;  // bytes of memory 0's name after OK
    QString inSummary;  // part of the summary box
  };
  const Case cases[] = {
      {BoxAnswer::Cancel, 0, "Mux 1", ""},
      {BoxAnswer::Yes, 1, "Caf\xc3\xa9", "2 entries read from"},
      {BoxAnswer::No, 1, "Caf\xe9", "line 3, Name: the byte 0xE9 is not UTF-8"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.answer));
    QuestionRecorder question(c.answer);
    BoxRecorder ok(true);
    item(form, "ImportCsv1")->trigger();
    ASSERT_EQ(question.texts.size(), 1);
    EXPECT_TRUE(question.texts[0].startsWith(
        "Read as Latin-1: line 3 holds the byte 0xE9, which is not UTF-8.\n"))
        << question.texts[0].toStdString();
    ASSERT_EQ(ok.boxes.size(), static_cast<std::size_t>(c.boxes));
    if (c.boxes) {
      EXPECT_TRUE(ok.boxes[0].text.contains(c.inSummary)) << ok.boxes[0].text.toStdString();
    }
    EXPECT_EQ(form.table().text(0, quill::ColName), c.name1);
    // All cases share one form, so an import is undone to give the next case the old list; after
    // Cancel there is nothing to undo.
    if (c.answer != BoxAnswer::Cancel) item(form, "Undo1")->trigger();
  }
  EXPECT_EQ(readFile(dir.file("tuning.tmp")), old);
}

TEST_F(CsvAndCheckTest, ImportWithNothingLeftOnlyTellsWhy) {
  const std::string old = cleanListBytes("Old", 2);
  writeFile(dir.file("tuning.tmp"), old);
  std::string csv = kCsvHeader;
  for (int i = 0; i < 150; ++i) csv += "0,Low,500\r\n";
  writeFile(dir.file("low.csv"), csv);
  TForm1 form;
  quill::app::setFileDialogHook(
      [&](QFileDialog&) { return QString::fromStdString(dir.file("low.csv")); });
  BoxRecorder ok(true);
  item(form, "ImportCsv1")->trigger();
  ASSERT_EQ(ok.boxes.size(), 1u);
  // With no entry left there is nothing to confirm, so the box has no Cancel, and the answer true
  // must not change the list.
  EXPECT_EQ(ok.boxes[0].buttons, BoxButtons::Ok);
  for (const char* part : {"0 entries read from", "150 rows were left out.",
                           "Nothing is left to import", "line 101, Freq: 500 MHz is below 800",
                           "and 50 more rows"})
    EXPECT_TRUE(ok.boxes[0].text.contains(part)) << part << "\n" << ok.boxes[0].text.toStdString();
  EXPECT_FALSE(ok.boxes[0].text.contains("line 102,"));
  EXPECT_EQ(readFile(dir.file("tuning.tmp")), old);
  EXPECT_FALSE(item(form, "Undo1")->isEnabled());
}

// What is checked is the working file, after the unsaved-edits question.
TEST_F(CsvAndCheckTest, CheckBeforeSendAsksOnlyAboutFindingsInWhatIsSent) {
  // The port's path does not exist, so a send that passes the check stops at opening the port and
  // reaches no device.
  ScopedEnv com1("QUILL_COM1", dir.file("no-such-tty"));
  const std::string clean = listWith({});
  // Memory 0 already has 11001, and the two entries share polarisation and position, so memory 1
  // becomes its duplicate.
  const std::string duplicate = listWith({{1, quill::ColFreq, "11001"}});
  struct Case {
    const char* what;
    std::string file;  // empty: no working file
    bool editGrid;     // a wrong value in the grid, not written (answer No)
    bool sendAnyway;
    QString finding;  // in the check box; empty when none is shown
  };
  const Case cases[] = {
      {"clean list", clean, false, false, ""},
      {"duplicate, cancel", duplicate, false, false,
       "memory 1, Freq: same frequency, polarisation and position as memory 0"},
      {"duplicate, send anyway", duplicate, false, true, "memory 1, Freq: same frequency"},
      {"wrong value only in the grid", clean, true, false, ""},
      {"no working file", "", false, false, "list: the working file tuning.tmp cannot be read"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ::unlink(dir.file("tuning.tmp").c_str());
    if (!c.file.empty()) writeFile(dir.file("tuning.tmp"), c.file);
    TForm1 form;
    if (c.editGrid) form.table().setText(0, quill::ColSR, "99999");
    // No leaves the grid's edit unwritten, so the file that is checked and sent is still the clean
    // one.
    QuestionRecorder question(BoxAnswer::No);
    BoxRecorder boxes(c.sendAnyway);
    item(form, "OnCOM11")->trigger();
    EXPECT_EQ(question.texts.size(), c.editGrid ? 1 : 0);
    QStringList captions;
    for (const Box& box : boxes.boxes) captions << box.caption;
    const bool asked = !c.finding.isEmpty();
    // A send goes ahead when the check has nothing to ask, or when the user chooses to send
    // anyway.
    const bool sent = !asked || c.sendAnyway;
    // The send got as far as the port, which does not exist: its one box.
    QStringList expected;
    if (asked) expected << "Channel list check";
    if (sent) expected << "";
    // Stops the case on a mismatch, so that the first box below is known to be the check's.
    ASSERT_EQ(captions, expected);
    if (asked) {
      EXPECT_EQ(boxes.boxes[0].buttons, BoxButtons::SendAnywayCancel);
      EXPECT_TRUE(boxes.boxes[0].text.contains(c.finding)) << boxes.boxes[0].text.toStdString();
    }
    EXPECT_FALSE(form.link().isOpen());
  }
}

// The real box: findings in a scrolling area, Cancel is the default answer.
TEST_F(CsvAndCheckTest, CheckBoxOffersSendAnywayAndCancel) {
  ScopedEnv com1("QUILL_COM1", dir.file("no-such-tty"));
  quill::ChannelTable table;
  // Each of the 40 memories gets a frequency of its own, 11001 to 11040, and nothing else: no
  // duplicates, but empty cells in every one.
  for (int m = 0; m < 40; ++m) table.setText(m, quill::ColFreq, std::to_string(11001 + m));
  writeFile(dir.file("tuning.tmp"), quill::serializeList(table));
  TForm1 form;
  QStringList buttons;
  QString details;
  bool cancelIsDefault = false;
  whenModalShows([&](QWidget* modal) {
    EXPECT_EQ(modal->windowTitle(), "Channel list check");
    for (QPushButton* b : modal->findChildren<QPushButton*>()) {
      // Button texts can carry an & for the keyboard shortcut, which is not part of the words
      // compared.
      buttons << b->text().remove('&');
      if (b->text().remove('&') == "Cancel") cancelIsDefault = b->isDefault();
    }
    if (auto* area = modal->findChild<QPlainTextEdit*>("Details")) details = area->toPlainText();
    // The trigger below waits for this box, so it has to be closed from in here.
    modal->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Cancel)->click();
  });
  item(form, "OnCOM11")->trigger();  // after Cancel no port box would be answered
  // The order of the buttons differs between platforms, so only their texts are compared.
  buttons.sort();
  EXPECT_EQ(buttons, (QStringList{"Cancel", "Send anyway"}));
  EXPECT_TRUE(cancelIsDefault);
  EXPECT_GE(details.count('\n'), 40) << details.toStdString();
  EXPECT_TRUE(details.contains("memory 39, SR: empty")) << details.toStdString();
}

TEST_F(CsvAndCheckTest, GridTintsWhatTheCheckFindsUntilTheListIsWrittenRight) {
  // Two kinds of finding: a symbol rate that is wrong by itself, and a frequency that is wrong
  // only beside memory 0's.
  writeFile(dir.file("tuning.tmp"),
                     listWith({{0, quill::ColSR, "45000"}, {1, quill::ColFreq, "11001"}}));
  TForm1 form;
  const QAbstractItemModel* model = form.StringGrid1->model();
  auto tint = [&](int memory, int column) {
    return model->data(model->index(memory, column), Qt::BackgroundRole);
  };
  auto tip = [&](int memory, int column) {
    return model->data(model->index(memory, column), Qt::ToolTipRole).toString();
  };
  EXPECT_EQ(tint(0, quill::ColSR).value<QColor>(),
            quill::app::findingColours(QApplication::palette()).background);
  EXPECT_EQ(model->data(model->index(0, quill::ColSR), Qt::ForegroundRole).value<QColor>(),
            quill::app::findingColours(QApplication::palette()).text);
  EXPECT_TRUE(tip(0, quill::ColSR).contains("45000")) << tip(0, quill::ColSR).toStdString();
  // The later entry of a duplicate pair is marked, and its tip names the earlier one.
  EXPECT_EQ(tip(1, quill::ColFreq), "same frequency, polarisation and position as memory 0");
  // Cells without a finding, one in each entry and one in an unused row, must give no colour and
  // no tip, so the view draws them as usual.
  for (const auto& [memory, column] :
       {std::pair{0, quill::ColName}, {1, quill::ColSR}, {2, quill::ColFreq}}) {
    EXPECT_FALSE(tint(memory, column).isValid()) << memory << "/" << column;
    EXPECT_EQ(tip(memory, column), "");
  }

  form.table().setText(0, quill::ColSR, "27500");
  // Any frequency other than memory 0's ends the duplicate.
  form.table().setText(1, quill::ColFreq, "12000");
  EXPECT_TRUE(tint(0, quill::ColSR).isValid());  // until written
  // Saving brings the marks up to date with the list just written; the two edits alone did not.
  form.FileSave1Click();
  EXPECT_FALSE(tint(0, quill::ColSR).isValid());
  EXPECT_FALSE(tint(1, quill::ColFreq).isValid());
}

// A light and a dark scheme: the tint is seen, and the cell's text on it
// keeps a contrast of 4.5:1. A pale fixed orange under white text had 1.4:1.
QPalette paletteOf(QColor base, QColor text) {
  QPalette palette;
  palette.setColor(QPalette::Base, base);
  palette.setColor(QPalette::Text, text);
  return palette;
}

TEST(FindingColoursTest, TintKeepsTheCellTextReadable) {
  // These fix the scale the other checks rely on: black on white is the largest ratio, 21, and the
  // grey 119 just misses 4.5.
  EXPECT_NEAR(quill::app::contrastRatio(Qt::black, Qt::white), 21.0, 1e-9);
  EXPECT_NEAR(quill::app::contrastRatio(QColor(119, 119, 119), Qt::white), 4.48, 0.01);
  EXPECT_LT(quill::app::contrastRatio(QColor(255, 214, 170), Qt::white), 1.5);
  const struct {
    const char* scheme;
    QPalette palette;
    // In the last two cases the palette's own text is too close to its base to be readable, so
    // black is expected in its place.
    QColor text;  // what the finding's cells are written in
  } cases[] = {
      {"light", paletteOf(Qt::white, Qt::black), Qt::black},
      {"dark", paletteOf(QColor(42, 42, 42), Qt::white), Qt::white},
      {"dark, grey text", paletteOf(QColor(30, 30, 30), QColor(200, 200, 200)), QColor(200, 200, 200)},
      {"faint text", paletteOf(Qt::white, QColor(190, 190, 190)), Qt::black},
      {"mid grey", paletteOf(QColor(128, 128, 128), QColor(140, 140, 140)), Qt::black},
  };
  for (const auto& c : cases) {
    const auto colours = quill::app::findingColours(c.palette);
    const QColor base = c.palette.color(QPalette::Base);
    EXPECT_EQ(colours.text, c.text) << c.scheme;
    EXPECT_GE(quill::app::contrastRatio(colours.background, colours.text), quill::app::kMinTextContrast)
        << c.scheme;
    EXPECT_NE(colours.background, base) << c.scheme;
    // Orange: more red than blue, and redder than the base it came from.
    EXPECT_GT(colours.background.red(), colours.background.blue()) << c.scheme;
    // The bases here are all white or grey, with red equal to blue, so the tint needs at least 40
    // more red than blue.
    EXPECT_GE(colours.background.red() - colours.background.blue(), base.red() - base.blue() + 40)
        << c.scheme;
  }
}

TEST_F(CsvAndCheckTest, GridTintFollowsADarkPalette) {
  writeFile(dir.file("tuning.tmp"), listWith({{1, quill::ColFreq, "11001"}}));
  // The palette belongs to the whole application and would carry over into later tests.
  const QPalette before = QApplication::palette();
  QApplication::setPalette(paletteOf(QColor(42, 42, 42), Qt::white));
  TForm1 form;
  const QAbstractItemModel* model = form.StringGrid1->model();
  const QModelIndex duplicate = model->index(1, quill::ColFreq);
  // Both colours are read while the dark palette is in force, as the model takes them from the
  // application's palette.
  const QColor background = model->data(duplicate, Qt::BackgroundRole).value<QColor>();
  const QColor text = model->data(duplicate, Qt::ForegroundRole).value<QColor>();
  // Put back before the first ASSERT, which could otherwise leave the test with the dark palette
  // still set.
  QApplication::setPalette(before);
  ASSERT_TRUE(background.isValid());
  EXPECT_EQ(text, QColor(Qt::white));
  EXPECT_GE(quill::app::contrastRatio(background, text), quill::app::kMinTextContrast);
  // A cell without a finding gives no text colour of its own, so the view uses the palette's.
  EXPECT_FALSE(model->data(model->index(2, quill::ColFreq), Qt::ForegroundRole).isValid());
}

}  // namespace

}  // namespace quilltest
