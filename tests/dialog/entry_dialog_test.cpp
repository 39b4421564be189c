/*
 * Drives the entry dialog against a fake host: a test puts cells into a memory, open() loads them
 * into the controls, the controls are changed, and FormDeactivate() or the Ok button commits them
 * back. The tests then compare the entry with what the rules should make of it and, where it
 * matters, the description, the caption and the number of saves. Each test starts with a new
 * fixture, but within a test the form can keep selections from one opening to the next, and some
 * checks depend on that order.
 */
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <utility>
#include <vector>

#include "fake_host.h"

namespace quilltest {

using namespace quill;

namespace {

// Lets the cases below name a field by its object name as text. EXPECT is used because ASSERT
// can't return from a function that has a result.
QLineEdit* edit(TForm2& form, const char* name) {
  auto* e = form.findChild<QLineEdit*>(name);
  EXPECT_NE(e, nullptr) << name;
  return e;
}

}  // namespace

class EntryDialog : public DialogFixture {};

TEST_F(EntryDialog, StartsHiddenWithItsControlsAndStartSelections) {
  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(form.windowTitle(), "Memory 0");
  const Qt::WindowFlags flags = form.windowFlags();
  EXPECT_TRUE(flags & Qt::Window);
  EXPECT_FALSE(flags & (Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                        Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint));

  for (int i = 1; i <= 7; ++i)
    EXPECT_NE(form.findChild<QLineEdit*>(QString("Edit%1").arg(i)), nullptr) << i;
  for (int i = 1; i <= 20; ++i)
    EXPECT_NE(form.findChild<QRadioButton*>(QString("RadioButton%1").arg(i)), nullptr) << i;
  for (int i = 1; i <= 12; ++i)
    EXPECT_NE(form.findChild<QWidget*>(QString("Label%1").arg(i)), nullptr) << i;
  for (const char* name : {"Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Bevel1", "Bevel2"})
    EXPECT_NE(form.findChild<QWidget*>(name), nullptr) << name;
  EXPECT_EQ(form.Button2->text(), "Ok");

  EXPECT_TRUE(form.RadioButton3->isChecked());
  EXPECT_TRUE(form.RadioButton7->isChecked());
  EXPECT_TRUE(form.RadioButton15->isChecked());
  EXPECT_TRUE(form.RadioButton19->isChecked());
  // The 22KHz group starts with nothing selected, unlike the four above; in that state an empty
  // cell commits as LNB, as EmptyChoiceCellsCommitTheirDefaults shows.
  EXPECT_FALSE(form.RadioButton16->isChecked() || form.RadioButton17->isChecked() ||
               form.RadioButton18->isChecked());

  // The LNB type cell holds the item's index, so the order of the names counts as well as their
  // number.
  ASSERT_EQ(form.ComboBox2->count(), kLnbTypeCount);
  for (int i = 0; i < kLnbTypeCount; ++i) EXPECT_EQ(form.ComboBox2->itemText(i), kLnbTypeNames[i]);
  ASSERT_EQ(form.ComboBox1->count(), 6);
  EXPECT_EQ(form.ComboBox1->itemText(5), "7/8");

  // The design's sizes are the least ones: the layout grows what a font or
  // style needs. Ok stays at the bottom right, beside the System panel.
  form.show();
  QApplication::processEvents();
  EXPECT_GE(form.width(), form.scaled(280));
  EXPECT_GE(form.height(), form.scaled(503));
  // mapTo gives positions within the form; the controls' own ones are relative to their parents
  // and couldn't be compared.
  const QRect ok(form.Button2->mapTo(&form, QPoint()), form.Button2->size());
  const QRect system(form.Panel5->mapTo(&form, QPoint()), form.Panel5->size());
  const QRect lnbType(form.ComboBox2->mapTo(&form, QPoint()), form.ComboBox2->size());
  EXPECT_GE(ok.width(), form.scaled(109));
  EXPECT_GE(ok.height(), form.scaled(33));
  EXPECT_GT(ok.left(), system.right());
  EXPECT_GT(ok.top(), lnbType.bottom());
  EXPECT_GE(ok.bottom(), form.height() - form.scaled(24));
  EXPECT_GE(ok.right(), form.width() - form.scaled(24));
}

TEST_F(EntryDialog, ButtonsOfOnePanelExcludeEachOtherOnly) {
  form.RadioButton17->setChecked(true);
  form.RadioButton18->setChecked(true);
  EXPECT_FALSE(form.RadioButton17->isChecked());
  form.RadioButton8->setChecked(true);
  EXPECT_FALSE(form.RadioButton7->isChecked());
  EXPECT_TRUE(form.RadioButton18->isChecked());
  EXPECT_TRUE(form.RadioButton3->isChecked());
}

// One field changed on a full entry, then the commit: each edit reaches its
// cell through the rules (their whole table is entry_form_test).
TEST_F(EntryDialog, CommitClampsAndDefaults) {
  // Expected when the frequency is below 800: the nine cells from name to E/W are emptied, while
  // the last four keep a value.
  const std::vector<std::pair<int, std::string>> cleared = {
      {ColName, ""}, {ColFreq, ""}, {ColSR, ""},  {ColHV, ""},       {ColFEC, ""},
      {ColTSID, ""}, {ColONID, ""}, {ColPos, ""}, {ColEW, ""},       {ColDiSEqC, "2"},
      {Col22KHz, "On"}, {ColLnbType, "6"}, {ColSystem, "DSS"}};
  struct Case {
    const char* field;
    std::string text;
    std::vector<std::pair<int, std::string>> expect;
  };
  // Too high a value isn't treated alike everywhere: a symbol rate of 30001 is cut to 30000, but
  // an ID of 65537 or a position of 200.1 falls back to zero. A position is read as a leading
  // number, so ' 1E2W' gives 1E2, which is 100.0. Names are cut at 16 characters.
  const std::vector<Case> cases = {
      {"Edit2", "799", cleared},
      {"Edit2", "800", {{ColFreq, "800"}, {ColName, "Astra 1"}}},
      {"Edit2", " 12000", {{ColFreq, "12000"}}},  // longer than the typing limit
      {"Edit1", "65537", {{ColTSID, "0"}}},
      {"Edit5", "65537", {{ColONID, "0"}}},
      {"Edit4", "30001", {{ColSR, "30000"}}},
      {"Edit6", "200.1", {{ColPos, "0.0"}}},
      {"Edit6", " 1E2W", {{ColPos, "100.0"}}},
      {"Edit6", "-1e39", {{ColPos, "0.0"}}},  // beyond single precision
      {"Edit3", "A much longer channel name", {{ColName, "A much longer ch"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.field) + " = '" + c.text + "'");
    // Each case starts from the full sample again, since the commit before it changed this memory.
    putEntry(3, kSample);
    open(3);
    form.Edit7->setText("Sat list");
    edit(form, c.field)->setText(QString::fromStdString(c.text));
    form.FormDeactivate();
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(host.caption, kCaptionPrefix + "Sat list");
    EXPECT_EQ(host.table().description(), "Sat list");
    Entry want = kSample;
    for (const auto& [col, text] : c.expect) want[col] = text;
    EXPECT_EQ(entryAt(3), want);
  }
  EXPECT_EQ(host.saves, 0);  // a commit alone never writes the working file
}

// Entries made of texts the program writes come back unchanged through the dialog.
TEST_F(EntryDialog, OpeningAndCommittingKeepsProgramWrittenEntries) {
  for (const Cells& cells : kProgramWrittenEntries) {
    SCOPED_TRACE(cells[0]);
    const Entry entry = toEntry(cells);
    putEntry(6, entry);
    open(6);
    form.FormDeactivate();
    EXPECT_EQ(entryAt(6), entry);
  }
}

TEST_F(EntryDialog, OpeningSetsTheChoiceControlsFromTheCells) {
  putEntry(4, {"N", "11000", "1", "V21", "", "1", "1", "1.0", "", "3", "Off", "19", "x"});
  open(4);
  EXPECT_EQ(form.windowTitle(), "Memory 4");
  EXPECT_TRUE(form.isVisible());
  EXPECT_TRUE(form.RadioButton5->isChecked());   // V21 is V-21V, not V
  EXPECT_TRUE(form.RadioButton8->isChecked());   // empty E/W: W
  EXPECT_EQ(form.ComboBox1->currentText(), "1/2");  // empty FEC: item 0
  EXPECT_TRUE(form.RadioButton13->isChecked());
  EXPECT_TRUE(form.RadioButton17->isChecked());
  EXPECT_TRUE(form.RadioButton19->isChecked());  // neither DVB nor DSS: DVB
  EXPECT_EQ(form.ComboBox2->currentText(), "Dr SL5SWM");
  form.FormDeactivate();

  // Cells naming no polarisation and no 22KHz setting keep what was selected.
  putEntry(5, {"N", "11000", "1", "H21", "", "1", "1", "1.0", "E", "", "", "3", "DSS"});
  open(5);
  form.FormDeactivate();
  // The selections checked next come from earlier openings: the polarisation from memory 5's H21,
  // and 22KHz Off from memory 4, as memory 5's cell was empty too. Reordering the openings breaks
  // the checks.
  putEntry(6, {"N", "11000", "1", "", "", "1", "1", "1.0", "E", "", "", "-1", ""});
  open(6);
  EXPECT_TRUE(form.RadioButton6->isChecked());
  EXPECT_TRUE(form.RadioButton17->isChecked());
  EXPECT_TRUE(form.RadioButton15->isChecked());  // empty DiSEqC: No
  EXPECT_EQ(form.ComboBox2->currentIndex(), -1);
  EXPECT_EQ(TForm2::selectedIndex(*form.ComboBox2), -1);

  // 25 is past the last item and selects none, an empty or non-numeric cell counts as 0, and the
  // blank before 12 is skipped.
  for (const auto& [cell, index] : std::vector<std::pair<std::string, int>>{
           {"25", -1}, {"3", 3}, {"", 0}, {"abc", 0}, {" 12", 12}}) {
    host.table().setText(6, ColLnbType, cell);
    open(6);
    EXPECT_EQ(TForm2::selectedIndex(*form.ComboBox2), index) << "'" << cell << "'";
  }
  EXPECT_EQ(form.ComboBox2->currentText(), "10.75 Uni");
}

TEST_F(EntryDialog, EmptyChoiceCellsCommitTheirDefaults) {
  // The frequency has to be valid, or the commit would empty cells instead of filling in defaults.
  putEntry(2, {"", "11000", "", "", "", "", "", "", "", "", "", "", ""});
  open(2);
  form.FormDeactivate();
  const Entry want = {"", "11000", "0", "V", "1/2", "0", "0", "0.0", "W", "No", "LNB", "0", "DVB"};
  EXPECT_EQ(entryAt(2), want);
}

TEST_F(EntryDialog, TypedTextInTheListsSelectsNoItem) {
  putEntry(2, {"N", "11000", "1", "V", "5/6", "1", "1", "1.0", "E", "No", "On", "4", "DVB"});
  open(2);
  QTest::keyClicks(form.ComboBox1, "x");  // appended to "5/6"
  form.ComboBox2->lineEdit()->clear();
  QTest::keyClicks(form.ComboBox2, "Universal");  // the text of another item
  // currentIndex() of an editable combo box can stay on the old item while its text is typed over,
  // so the form's own selectedIndex() is checked. Even the exact text of another item must give
  // -1.
  EXPECT_EQ(TForm2::selectedIndex(*form.ComboBox1), -1);
  EXPECT_EQ(TForm2::selectedIndex(*form.ComboBox2), -1);
  EXPECT_EQ(form.ComboBox2->count(), kLnbTypeCount);
  form.FormDeactivate();
  // With no item selected the two lists differ: the FEC cell keeps its old 5/6, while the LNB type
  // cell takes the index -1.
  EXPECT_EQ(host.table().text(2, ColFEC), "5/6");
  EXPECT_EQ(host.table().text(2, ColLnbType), "-1");

  // Reopening shows the cell's item again, not the text typed before.
  open(2);
  EXPECT_EQ(form.ComboBox1->currentText(), "5/6");
  EXPECT_EQ(TForm2::selectedIndex(*form.ComboBox1), 3);
}

// Typing stops at 5 characters for the frequency and 16 for the name, yet cells of 6 and 17 must
// load whole. QLineEdit's maxLength also cuts text set by the program, so a fixed maxLength alone
// would lose their ends.
TEST_F(EntryDialog, TypingStopsAtTheFieldLimitButCellTextsShowWhole) {
  putEntry(1, {"Seventeen chars..", " 12000", "1", "V", "", "1", "1", "1.0", "E", "", "", "", ""});
  open(1);
  EXPECT_EQ(form.Edit2->text(), " 12000");
  EXPECT_EQ(form.Edit3->text(), "Seventeen chars..");
  form.Edit2->clear();
  QTest::keyClicks(form.Edit2, "1234567");
  EXPECT_EQ(form.Edit2->text(), "12345");
  form.Edit3->clear();
  QTest::keyClicks(form.Edit3, "abcdefghijklmnopqrstu");
  EXPECT_EQ(form.Edit3->text(), "abcdefghijklmnop");
  form.Edit6->clear();
  QTest::keyClicks(form.Edit6, "123.456789012345");
  EXPECT_EQ(form.Edit6->text(), "123.456789012345");
}

TEST_F(EntryDialog, CellBytesRoundTripThroughTheDialog) {
  // These bytes are not valid UTF-8, so the conversion has to map each byte to one character and
  // back; the control character 01 has to survive too.
  const std::string name = "Caf\xe9 \xff\x01";
  putEntry(1, kSample);
  host.table().setText(1, ColName, name);
  host.table().setDescription("D\xfc" "sseldorf");
  open(1);
  form.FormDeactivate();
  EXPECT_EQ(host.table().text(1, ColName), name);
  EXPECT_EQ(host.table().description(), "D\xfc" "sseldorf");
}

TEST_F(EntryDialog, CommittingTwiceWritesTheSameMemory) {
  putEntry(0, kSample);
  open(0);
  form.Edit2->setText("12100");
  form.FormDeactivate();
  const Entry first = entryAt(0);
  // Only the moves of the second commit are of interest, made while the dialog is already hidden.
  host.memoryMoves.clear();
  form.FormDeactivate();
  EXPECT_EQ(entryAt(0), first);
  EXPECT_EQ(first[ColFreq], "12100");
  EXPECT_EQ(host.memoryMoves, (std::vector<int>{1, 0}));  // memory 0 steps down and back
  EXPECT_EQ(entryAt(1), Entry{});
}

TEST_F(EntryDialog, DescriptionIsKeptTo199Characters) {
  putEntry(0, kSample);
  open(0);
  form.Edit7->setText(QString(250, 'd'));
  form.FormDeactivate();
  EXPECT_EQ(host.table().description(), std::string(199, 'd'));
  EXPECT_EQ(host.caption, kCaptionPrefix + std::string(199, 'd'));
}

TEST_F(EntryDialog, OkWritesTheFileAndClosesTheGaps) {
  for (int m = 0; m < 5; ++m)
    putEntry(m, {"In use", std::to_string(10000 + m), "1", "V", "", "1", "1", "1.0", "E", "",
                 "", "", ""});
  putEntry(9, kSample);
  open(9);
  const std::string description = "Thirty characters of describe";
  form.Edit7->setText(QString::fromStdString(description + "!"));
  form.Edit2->setText("12345");
  QTest::mouseClick(form.Button2, Qt::LeftButton);

  EXPECT_FALSE(form.isVisible());
  EXPECT_EQ(host.saves, 1);
  EXPECT_EQ(host.currentMemory(), 9);
  // Memories 0 to 4 are in use and 5 to 8 empty, so the entry committed in 9 moves up to 5, while
  // the current memory stays 9.
  Entry moved = kSample;
  moved[ColFreq] = "12345";
  EXPECT_EQ(entryAt(5), moved);
  for (int m = 6; m < 10; ++m) EXPECT_FALSE(host.table().memoryInUse(m)) << m;
  // Ok shortens the 30 typed characters to 21, here ending in the blank after 'of'; a commit
  // without Ok keeps up to 199.
  EXPECT_EQ(host.table().description(), description.substr(0, 21));
  EXPECT_EQ(host.caption, kCaptionPrefix + description.substr(0, 21));
  EXPECT_NE(readFile(host.path()).find(";12345;"), std::string::npos);
}

TEST_F(EntryDialog, EscapeDoesNotDismissTheDialog) {
  open(0);
  // Escape closes an ordinary QDialog; this one has to stay open.
  QTest::keyClick(&form, Qt::Key_Escape);
  EXPECT_TRUE(form.isVisible());
}

}  // namespace quilltest
