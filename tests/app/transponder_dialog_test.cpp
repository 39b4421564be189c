// "Add transponders…" on the offscreen platform, with scan tables and a
// satellites.xml of the test's own: the picker, the preview with its check
// boxes and batch choices, and the add through the menu as one undo step.
#include "transponder_dialog.h"

#include <QAction>
#include <QComboBox>
#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>
#include <QTreeWidget>
#include <gtest/gtest.h>
#include <unistd.h>

#include <map>
#include <memory>

#include "Unit1.h"
#include "app_test_support.h"
#include "file_dialogs.h"
#include "list_reader.h"
#include "list_writer.h"
#include "scoped_env.h"

namespace quilltest {

namespace {

using quill::app::TransponderDialog;

const char* const kAlpha =  // dvbv5 form
    "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 11362000\n\tPOLARIZATION = HORIZONTAL\n"
    "\tSYMBOL_RATE = 22000000\n\tINNER_FEC = 2/3\n"
    "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS2\n\tFREQUENCY = 11494000\n\tPOLARIZATION = VERTICAL\n"
    "\tSYMBOL_RATE = 22000000\n\tINNER_FEC = 2/3\n"
    "[CHANNEL]\n\tDELIVERY_SYSTEM = DVBS\n\tFREQUENCY = 12188000\n\tPOLARIZATION = HORIZONTAL\n"
    "\tSYMBOL_RATE = 27500000\n\tINNER_FEC = AUTO\n";
// The first line can be added; the second has FEC 8/9, which the list cannot hold, and so gives
// the refusal at Beta-19.2E:2.
const char* const kBeta = "S 10744000 H 22000000 5/6\nS 12603000 H 22000000 8/9\n";  // legacy form
const char* const kGamma = "S 11996000 V 27500000 3/4\n";

const char* const kTwoSatellites =
    "<?xml version=\"1.0\"?>\n<satellites>\n"
    " <sat name=\"Eastsat\" flags=\"0\" position=\"130\">\n"
    "  <transponder frequency=\"11034000\" symbol_rate=\"27500000\" polarization=\"1\" fec_inner=\"0\" system=\"0\"/>\n"
    " </sat>\n"
    " <sat name=\"Westsat\" flags=\"0\" position=\"-300\">\n"
    "  <transponder frequency=\"3900000\" symbol_rate=\"30000000\" polarization=\"2\" fec_inner=\"3\" system=\"0\"/>\n"
    "  <transponder frequency=\"11000000\" symbol_rate=\"30000000\" polarization=\"0\" fec_inner=\"3\" system=\"0\"/>\n"
    " </sat>\n</satellites>\n";

// Gives each test three scan tables at two positions, in a folder that the environment variable
// names. gtest builds a new fixture for each test, so files that one test adds do not reach the
// next.
class TransponderDialogTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApp(); }
  void SetUp() override {
    // Two tables share 19.2E, so that the picker has to merge them into one row; the third has a
    // position of its own and an underscore before it instead of a hyphen.
    writeFile(tables.file("Alpha-19.2E"), kAlpha);
    writeFile(tables.file("Beta-19.2E"), kBeta);
    writeFile(tables.file("Gamma_5.0W"), kGamma);
  }
  // The hook lives outside the fixture and can hold references to a test's locals, so it must be
  // cleared before the next test opens a file dialog.
  void TearDown() override { quill::app::setFileDialogHook({}); }

  // Finds a control by its object name. ASSERT cannot be used in a function that returns a value,
  // so a missing control is reported by name and comes back as null; callers use the result at
  // once.
  template <class T>
  static T* control(QWidget& dialog, const char* name) {
    T* found = dialog.findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  // Each row's chosen columns, joined by " | ".
  static QStringList rows(const QTreeWidget* tree, std::initializer_list<int> columns) {
    QStringList out;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
      QStringList cells;
      for (int c : columns) cells << tree->topLevelItem(i)->text(c);
      out << cells.join(" | ");
    }
    return out;
  }
  // The short view that most checks compare: 12188 H with its fate reads "12188 H 19.2E | added as
  // memory 2". A refused row has its source, such as Alpha-19.2E:7, in the name column.
  static QStringList outcomes(const QTreeWidget* preview) {
    return rows(preview, {quill::ColName, TransponderDialog::kOutcomeColumn});
  }
  // Selects through setCurrentItem, which drops an earlier selection. The ASSERT leaves only this
  // helper when the position is missing or listed twice; the calling test runs on.
  static void pick(QTreeWidget* picker, const QString& position) {
    const auto found = picker->findItems(position, Qt::MatchExactly, TransponderDialog::PositionColumn);
    ASSERT_EQ(found.size(), 1) << position.toStdString();
    picker->setCurrentItem(found.first());
  }
  // The path is captured by value because the hook is called later, when the argument is gone.
  static void answerFileDialog(const std::string& path) {
    quill::app::setFileDialogHook([path](QFileDialog&) { return QString::fromStdString(path); });
  }

  // The order of these members matters: they are built from top to bottom, and tablesVariable
  // needs the path of tables. They also outlive the locals of a test, so the file dialog is still
  // there when a TransponderDialog that refers to it is destroyed.
  CurrentTempFolder dir{"quill-app"};
  TempFolder tables{"quill-tables"};
  ScopedEnv tablesVariable{"QUILL_SCAN_TABLES", tables.path()};
  std::unique_ptr<QFileDialog> files{quill::app::makeOpenDialog(nullptr)};
};

// 19.2E counts 3 transponders from Alpha and 2 from Beta, 5 in total; without the DVB-S2 one and
// the one with FEC 8/9, 3 are usable.
TEST_F(TransponderDialogTest, PickerListsPositionsWestToEastWithNamesAndCounts) {
  quill::ChannelTable table;
  TransponderDialog dialog(table, *files);
  using P = TransponderDialog::PickerColumn;
  EXPECT_EQ(rows(control<QTreeWidget>(dialog, "SatelliteList"),
                 {P::PositionColumn, P::NamesColumn, P::CountColumn, P::UsableColumn}),
            (QStringList{"5.0W | Gamma | 1 | 1", "19.2E | Alpha, Beta | 5 | 3"}));
  // isHidden tells whether the note was hidden on purpose. isVisible would be false here in either
  // case, as the dialog is never shown.
  EXPECT_TRUE(control<QLabel>(dialog, "ScanTablesNote")->isHidden());
  EXPECT_FALSE(control<QDialogButtonBox>(dialog, "Buttons")->button(QDialogButtonBox::Ok)->isEnabled());
}

TEST_F(TransponderDialogTest, PreviewGreysRefusedOnesAndUncheckingLeavesOneOut) {
  quill::ChannelTable table;
  // The frequency is 1 MHz off Alpha's first transponder, 11363 against 11362, and the preview
  // must still see the two as the same.
  const std::array<const char*, quill::kColumnCount> held = {
      "Held", "11363", "22000", "H", "2/3", "1", "1", "19.2", "E", "No", "LNB", "0", "DVB"};
  for (int c = 0; c < quill::kColumnCount; ++c) table.setText(0, c, held[c]);
  // Memory 1 is empty, as an unsaved edit can leave it: the save closes the gap,
  // so the preview names the memories the entries end up in.
  for (int c = 0; c < quill::kColumnCount; ++c) table.setText(2, c, held[c]);
  // Far from the frequencies in the tables, so this entry takes up a memory without matching a
  // transponder. Memories 0 and 2 close up to 0 and 1, which makes 2 the first free one.
  table.setText(2, quill::ColFreq, "10000");
  TransponderDialog dialog(table, *files);
  pick(control<QTreeWidget>(dialog, "SatelliteList"), "19.2E");
  auto* preview = control<QTreeWidget>(dialog, "Preview");
  ASSERT_EQ(preview->topLevelItemCount(), 5);
  EXPECT_EQ(outcomes(preview),
            (QStringList{"11362 H 19.2E | skipped: memory 0 holds it",
                         "Alpha-19.2E:7 | refused: DVB-S2: the meter's list holds DVB and DSS only",
                         "12188 H 19.2E | added as memory 2", "10744 H 19.2E | added as memory 3",
                         "Beta-19.2E:2 | refused: FEC 8/9: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only"}));
  // Rows 1 and 4 are the refused ones. They have to be disabled as well as unchecked, or the user
  // could tick them again.
  for (int i : {1, 4}) {
    EXPECT_FALSE(preview->topLevelItem(i)->flags() & Qt::ItemIsEnabled) << i;
    EXPECT_EQ(preview->topLevelItem(i)->checkState(0), Qt::Unchecked) << i;
  }
  // Row 2 is the transponder with FEC AUTO: the cell holds the rate put in its place, the note
  // says so, and the source points to the line where its block starts.
  EXPECT_EQ(rows(preview, {quill::ColFEC, quill::ColLnbType, TransponderDialog::kNoteColumn,
                           TransponderDialog::kSourceColumn})[2],
            "3/4 | 0 | FEC AUTO, taken as 3/4 | Alpha-19.2E:13");

  // Leaving one out numbers the rest anew at once: 10744 moves up from memory 3 to memory 2, and
  // the summary changes from a range to a single memory.
  preview->topLevelItem(2)->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(outcomes(preview)[2], "12188 H 19.2E | left out");
  EXPECT_EQ(outcomes(preview)[3], "10744 H 19.2E | added as memory 2");
  EXPECT_EQ(control<QLabel>(dialog, "Summary")->text(),
            "1 to add as memory 2, 1 already in the list, 2 refused, 1 left out.");
  std::vector<std::string> names;
  // 11362 is still among the checked ones although the preview calls it skipped. A check mark says
  // what the user wants, not what will be added.
  for (const quill::Transponder& t : dialog.checkedTransponders()) names.push_back(t.cells[quill::ColName]);
  EXPECT_EQ(names, (std::vector<std::string>{"11362 H 19.2E", "10744 H 19.2E"}));
}

// Ctrl/Shift-click or Shift+arrow picks several positions; the preview holds
// them all, west to east, and a transponder two tables hold is a repeat.
// A few of the import's texts in German, the numbers where the translation puts them.
class GermanImportTexts : public QTranslator {
 public:
  // Qt asks with the whole source text, placeholders included, and fills in %1 afterwards. The
  // German FEC sentence has its number in another place than the English one, so a message glued
  // together from pieces would not pass. The empty string returned for other texts makes Qt fall
  // back to the source text.
  QString translate(const char* context, const char* source, const char*, int) const override {
    if (QLatin1String(context) != QLatin1String("TransponderImport")) return {};
    static const std::map<QString, QString> german = {
        {"refused: %1", "abgelehnt: %1"},
        {"FEC %1: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only", "die Liste kennt FEC %1 nicht"},
        {"FEC AUTO, taken as %1", "FEC AUTO, als %1 genommen"},
    };
    const auto found = german.find(QString::fromUtf8(source));
    return found == german.end() ? QString() : found->second;
  }
  // No message file is loaded, so the base class would call this translator empty, and
  // installTranslator does not report success for an empty one.
  bool isEmpty() const override { return false; }
};

// The reasons and notes of the readers are sentences the window translates.
TEST_F(TransponderDialogTest, ReasonsAndNotesAreShownTranslated) {
  GermanImportTexts translator;
  // Installed before the dialog is built, so that texts made in its constructor are looked up in
  // German too.
  QCoreApplication::installTranslator(&translator);
  quill::ChannelTable table;
  TransponderDialog dialog(table, *files);
  pick(control<QTreeWidget>(dialog, "SatelliteList"), "19.2E");
  const QStringList shown =
      rows(control<QTreeWidget>(dialog, "Preview"), {TransponderDialog::kOutcomeColumn, TransponderDialog::kNoteColumn});
  QCoreApplication::removeTranslator(&translator);
  ASSERT_EQ(shown.size(), 5);
  // "added as memory 1" stays English because the map does not hold it. The table is empty, so
  // 11362 takes memory 0 and 12188 memory 1.
  EXPECT_EQ(shown[2], "added as memory 1 | FEC AUTO, als 3/4 genommen");
  // Two translations are nested here: the FEC sentence is translated first and then put into
  // "refused: %1". Nothing follows the bar, since a refused row has no note.
  EXPECT_EQ(shown[4], "abgelehnt: die Liste kennt FEC 8/9 nicht | ");
}

TEST_F(TransponderDialogTest, SeveralPositionsAtOnceAndRepeatsToldApart) {
  // 1 MHz off Alpha's first transponder and otherwise equal to it, so it must be told apart from
  // one that the list already holds: "repeated in the tables", not "already in the list".
  writeFile(tables.file("Delta-19.2E"), "S 11363000 H 22000000 2/3\n");
  quill::ChannelTable table;
  TransponderDialog dialog(table, *files);
  dialog.show();  // laid out, so that a click finds its row
  auto* picker = control<QTreeWidget>(dialog, "SatelliteList");
  pick(picker, "5.0W");
  // 19.2E is the row below 5.0W, so one Shift+Down extends the selection to both positions.
  QTest::keyClick(picker, Qt::Key_Down, Qt::ShiftModifier);
  EXPECT_EQ(picker->selectedItems().size(), 2);
  auto* preview = control<QTreeWidget>(dialog, "Preview");
  EXPECT_EQ(outcomes(preview),
            (QStringList{"11996 V 5.0W | added as memory 0", "11362 H 19.2E | added as memory 1",
                         "Alpha-19.2E:7 | refused: DVB-S2: the meter's list holds DVB and DSS only",
                         "12188 H 19.2E | added as memory 2", "10744 H 19.2E | added as memory 3",
                         "Beta-19.2E:2 | refused: FEC 8/9: the list holds 1/2, 2/3, 3/4, 5/6, 6/7 and 7/8 only",
                         "11363 H 19.2E | skipped: the same transponder as Alpha-19.2E:1"}))
      << outcomes(preview).join('\n').toStdString();
  // The counts cover the seven rows: 4 added, 1 repeated and 2 refused. The list was empty, so the
  // four go to memories 0 to 3.
  EXPECT_EQ(control<QLabel>(dialog, "Summary")->text(),
            "4 to add as memories 0 to 3, 0 already in the list, 1 repeated in the tables, 2 refused.");

  // Ctrl-click takes 5.0W out again.
  const QTreeWidgetItem* west = picker->findItems("5.0W", Qt::MatchExactly).first();
  // The click goes to the viewport because visualItemRect gives viewport coordinates. Without 5.0W
  // the preview drops from seven rows to six.
  QTest::mouseClick(picker->viewport(), Qt::LeftButton, Qt::ControlModifier,
                    picker->visualItemRect(west).center());
  EXPECT_EQ(picker->selectedItems().size(), 1);
  EXPECT_EQ(preview->topLevelItemCount(), 6);
}

// At its first size the dialog shows a good part of both lists, and a long
// satellite name or path from "From file…" does not widen it.
TEST_F(TransponderDialogTest, BothListsAreUsableAndLongNamesKeepItsWidth) {
  quill::ChannelTable table;
  TransponderDialog dialog(table, *files);
  dialog.show();
  auto* picker = control<QTreeWidget>(dialog, "SatelliteList");
  auto* preview = control<QTreeWidget>(dialog, "Preview");
  pick(picker, "19.2E");
  // Lets the pending layout work run, so that the heights and the width read below are the final
  // ones.
  QApplication::processEvents();
  // A row height of 0 would make both height checks below pass without proving anything.
  ASSERT_GT(picker->sizeHintForRow(0), 0);
  // Ten rows each; the picker once showed about five.
  EXPECT_GE(picker->viewport()->height(), 10 * picker->sizeHintForRow(0)) << picker->viewport()->height();
  EXPECT_GE(preview->viewport()->height(), 10 * preview->sizeHintForRow(0)) << preview->viewport()->height();
  const int width = dialog.width();

  // 200 characters in one folder name stay under the usual limit of 255 for a path component, yet
  // make the path far wider than the dialog.
  const std::string longDir = dir.file(std::string(200, 'd'));
  ASSERT_TRUE(QDir().mkpath(QString::fromStdString(longDir)));
  // A name of 1 MiB, 1048576 characters; the combo box must cut it to at most 100. The second
  // satellite has no transponders but still counts as an entry.
  const std::string longName = std::string(1 << 20, 'N');
  writeFile(longDir + "/satellites.xml",
            "<satellites><sat name=\"" + longName + "\" position=\"130\"><transponder frequency=\"11034000\" "
            "symbol_rate=\"27500000\" polarization=\"1\" fec_inner=\"0\"/></sat><sat name=\"B\" "
            "position=\"192\"/></satellites>");
  answerFileDialog(longDir + "/satellites.xml");
  control<QPushButton>(dialog, "FromFile")->click();
  QApplication::processEvents();
  auto* satellite = control<QComboBox>(dialog, "FileSatellite");
  ASSERT_EQ(satellite->count(), 2);
  EXPECT_LE(satellite->itemText(0).size(), 100) << satellite->itemText(0).size();
  EXPECT_EQ(dialog.width(), width);
  // The minimum is checked as well as the present width: a larger one would force the dialog wider
  // at a later layout.
  EXPECT_LE(dialog.minimumSizeHint().width(), width);
  EXPECT_LT(satellite->sizeHint().width(), width / 2);
  EXPECT_TRUE(control<QLabel>(dialog, "FileName")->toolTip().endsWith("/satellites.xml"));
}

// Thousands of tables at a position, or of problems, are counted, not spelled
// out: the picker's row and the note stay a few lines.
TEST_F(TransponderDialogTest, ManyTablesAndProblemsAreCounted) {
  // The numbers run from 10 to 24, two digits each, so that sorting by name keeps their order. Of
  // the 15 names 12 are spelled out and 3 counted.
  for (int i = 0; i < 15; ++i) writeFile(tables.file("Many" + std::to_string(10 + i) + "-7.0E"), kGamma);
  // Each link leads to Gamma_5.0W, which makes nine problems of the same kind. The note spells out
  // kMostProblems of them and counts the other 3 in one last line, hence the + 1 below.
  for (int i = 0; i < 9; ++i)
    ASSERT_EQ(::symlink((tables.path() + "/Gamma_5.0W").c_str(), tables.file("Link" + std::to_string(i) + "_5.0W").c_str()), 0);
  quill::ChannelTable table;
  TransponderDialog dialog(table, *files);
  using P = TransponderDialog::PickerColumn;
  const QStringList picked = rows(control<QTreeWidget>(dialog, "SatelliteList"), {P::PositionColumn, P::NamesColumn});
  ASSERT_EQ(picked.size(), 3);
  EXPECT_EQ(picked[1], "7.0E | Many10, Many11, Many12, Many13, Many14, Many15, Many16, Many17, Many18, Many19, "
                       "Many20, Many21, \u2026 and 3 more");
  const QStringList note = control<QLabel>(dialog, "ScanTablesNote")->text().split('\n');
  ASSERT_EQ(note.size(), TransponderDialog::kMostProblems + 1);
  EXPECT_EQ(note.first(), "Left out: Link0_5.0W: the same file as Gamma_5.0W; read once");
  EXPECT_EQ(note.last(), "\u2026 and 3 more");
}

TEST_F(TransponderDialogTest, WhatDoesNotFitIsRefusedAsTheListIsFull) {
  quill::ChannelTable table;
  // Fills each of the kEntryCount memories, so that a transponder with nothing wrong in itself has
  // no place to go.
  quill::loadListFromBytes(cleanListBytes("Full", quill::kEntryCount), table);
  TransponderDialog dialog(table, *files);
  pick(control<QTreeWidget>(dialog, "SatelliteList"), "5.0W");
  auto* preview = control<QTreeWidget>(dialog, "Preview");
  EXPECT_EQ(outcomes(preview), QStringList{"11996 V 5.0W | refused: the list is full"});
  // An item without a colour of its own returns an invalid value for this role, so a valid one
  // shows that the row was coloured on purpose.
  EXPECT_TRUE(preview->topLevelItem(0)->data(0, Qt::ForegroundRole).isValid());  // greyed
  EXPECT_EQ(control<QLabel>(dialog, "Summary")->text(),
            "0 to add, 0 already in the list, 1 refused (1 of them: the list is full).");
  EXPECT_FALSE(control<QDialogButtonBox>(dialog, "Buttons")->button(QDialogButtonBox::Ok)->isEnabled());
}

TEST_F(TransponderDialogTest, SatellitesXmlGivesOneSatelliteUnderTheBatchChoices) {
  writeFile(dir.file("satellites.xml"), kTwoSatellites);
  answerFileDialog(dir.file("satellites.xml"));
  quill::ChannelTable table;
  TransponderDialog dialog(table, *files);
  control<QPushButton>(dialog, "FromFile")->click();
  auto* satellite = control<QComboBox>(dialog, "FileSatellite");
  auto* preview = control<QTreeWidget>(dialog, "Preview");
  ASSERT_EQ(satellite->count(), 2);
  // The combo box keeps the order of the file: Westsat comes second here, while the picker would
  // put 30.0W before 13.0E.
  EXPECT_EQ(satellite->itemText(1), "30.0W  Westsat");
  // With two satellites in the file none is taken by default, so the preview stays empty until one
  // is chosen.
  EXPECT_EQ(preview->topLevelItemCount(), 0);
  EXPECT_EQ(control<QLabel>(dialog, "Summary")->text(), "Choose one satellite of the file.");

  satellite->setCurrentIndex(1);
  const std::initializer_list<int> batch = {quill::ColName, quill::ColDiSEqC, quill::Col22KHz,
                                            quill::ColLnbType};
  // Before a choice is made the LNB type follows each transponder: 13 for 3900 MHz and 0 for 11000
  // MHz.
  EXPECT_EQ(rows(preview, batch), (QStringList{"3900 L 30.0W | No | LNB | 13", "11000 H 30.0W | No | LNB | 0"}));
  auto* lnb = control<QComboBox>(dialog, "LnbType");
  lnb->setCurrentIndex(lnb->findText("10.6"));
  control<QComboBox>(dialog, "DiSEqC")->setCurrentText("2");
  control<QComboBox>(dialog, "Tone")->setCurrentText("On");
  // A batch choice overrides what was derived for each transponder, so both rows now have LNB type
  // 4, the one at 3900 MHz included.
  EXPECT_EQ(rows(preview, batch), (QStringList{"3900 L 30.0W | 2 | On | 4", "11000 H 30.0W | 2 | On | 4"}));

  // Set while Westsat is still chosen and kept when the satellite changes: Eastsat's transponder
  // has fec_inner 0 and takes 5/6 from here.
  control<QComboBox>(dialog, "AutoFec")->setCurrentText("5/6");
  satellite->setCurrentIndex(0);
  EXPECT_EQ(rows(preview, {quill::ColName, quill::ColFEC, TransponderDialog::kSourceColumn}),
            QStringList{"11034 V 13.0E | 5/6 | satellites.xml:4"});
}

TEST_F(TransponderDialogTest, WithoutTablesThePickerSaysHowToGetThemAndFilesStillWork) {
  // Hides the fixture's setting for this test. The folder is never created, so reading it has to
  // fail.
  ScopedEnv none("QUILL_SCAN_TABLES", dir.file("no-tables"));
  quill::ChannelTable table;
  TransponderDialog dialog(table, *files);
  EXPECT_EQ(control<QTreeWidget>(dialog, "SatelliteList")->topLevelItemCount(), 0);
  auto* note = control<QLabel>(dialog, "ScanTablesNote");
  EXPECT_FALSE(note->isHidden());
  for (const char* part : {"no-tables cannot be read", "apt install dtv-scan-tables", "From file"})
    EXPECT_TRUE(note->text().contains(part)) << part << "\n" << note->text().toStdString();

  // A table whose name gives its position, then one whose name does not.
  writeFile(dir.file("Gamma_5.0W"), kGamma);
  writeFile(dir.file("mine.conf"), kGamma);
  QStringList titles;
  for (const char* name : {"Gamma_5.0W", "mine.conf"}) {
    quill::app::setFileDialogHook([&, name](QFileDialog& shown) {
      titles << shown.windowTitle();
      return QString::fromStdString(dir.file(name));
    });
    control<QPushButton>(dialog, "FromFile")->click();
  }
  EXPECT_EQ(titles, QStringList(2, quill::app::addTranspondersSettings().title));
  auto* preview = control<QTreeWidget>(dialog, "Preview");
  auto* position = control<QLineEdit>(dialog, "FilePosition");
  // "mine.conf" gives no position, so the dialog asks for one. The preview must be empty until
  // then, without the row of Gamma_5.0W that was opened just before.
  EXPECT_FALSE(position->isHidden());
  EXPECT_EQ(preview->topLevelItemCount(), 0);
  // "7E" is a short form that must be read as 7.0E. The preview follows the text as it changes,
  // with no Enter needed.
  position->setText("7E");
  EXPECT_EQ(outcomes(preview), QStringList{"11996 V 7.0E | added as memory 0"});
  EXPECT_TRUE(control<QDialogButtonBox>(dialog, "Buttons")->button(QDialogButtonBox::Ok)->isEnabled());
}

TEST_F(TransponderDialogTest, OkAddsTheCheckedOnesAfterTheLastEntryAsOneUndoStep) {
  const std::string old = cleanListBytes("Mine", 2);
  // Written before the form is built, because the form loads its list from this file at the start.
  writeFile(dir.file("tuning.tmp"), old);
  TForm1 form;
  EXPECT_EQ(form.findChild<QAction*>("AddTransponders1")->text(), "&Add transponders\u2026");
  // Has to be set up before the action is triggered: the trigger returns only after the modal
  // dialog has closed.
  whenModalShows([&](QWidget* modal) {
    auto* dialog = qobject_cast<TransponderDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    pick(control<QTreeWidget>(*dialog, "SatelliteList"), "19.2E");
    control<QTreeWidget>(*dialog, "Preview")->topLevelItem(0)->setCheckState(0, Qt::Unchecked);
    control<QDialogButtonBox>(*dialog, "Buttons")->button(QDialogButtonBox::Ok)->click();
  });
  form.findChild<QAction*>("AddTransponders1")->trigger();

  EXPECT_EQ(form.table().text(1, quill::ColName), "Mux 2");
  // The list held memories 0 and 1, and 11362 was unchecked, so the two that are left go to 2 and
  // 3. The current memory moves to the first of them.
  EXPECT_EQ(form.table().text(2, quill::ColName), "12188 H 19.2E");
  EXPECT_EQ(form.table().text(3, quill::ColName), "10744 H 19.2E");
  EXPECT_FALSE(form.table().memoryInUse(4));
  EXPECT_EQ(form.currentMemory(), 2);
  EXPECT_EQ(form.statusLine(), "Added 2 transponders");
  // The add is written to the working file at once, which is why no unsaved edit is reported.
  EXPECT_EQ(readFile(dir.file("tuning.tmp")), quill::serializeList(form.table()));
  EXPECT_EQ(form.unsavedField(), "");

  form.findChild<QAction*>("Undo1")->trigger();
  // One undo takes both transponders out and restores the file byte for byte. That Undo is then
  // disabled shows that the add was a single step.
  EXPECT_EQ(readFile(dir.file("tuning.tmp")), old);
  EXPECT_FALSE(form.table().memoryInUse(2));
  EXPECT_FALSE(form.findChild<QAction*>("Undo1")->isEnabled());
}

}  // namespace

}  // namespace quilltest
