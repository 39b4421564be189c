// The Entry menu's commands on several entries in the real main window
// (offscreen): the keys and clicks that select and run them, their dialogs
// and boxes, and the working file, the undo step and the selection after each.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDrag>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <gtest/gtest.h>
#include <memory>

#include "Unit1.h"
#include "Unit2.h"
#include "app_test_support.h"
#include "channel_grid_view.h"
#include "find_bar.h"
#include "list_edit_dialogs.h"
#include "list_writer.h"

namespace quilltest {

using quill::app::BoxButtons;

namespace {

// Each test calls `open` with the number of entries it needs, then drives the form through real
// key and mouse events or its actions. Tests that only look at a dialog by itself may leave `open`
// out.
class ListEditsWindowTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApp(); }

  // A list of `count` entries "Mux 1" ... in memories 0 ... and the window on it.
  void open(int count) {
    // The list has to be in place before the form is made. The form is given no path, so it
    // depends on `dir` being the current folder.
    writeFile(dir.file("tuning.tmp"), cleanListBytes("Edits", count));
    form = std::make_unique<TForm1>();
    dialog = std::make_unique<TForm2>(*form);
    form->setEntryDialog(dialog.get());
    form->setExitHandler([] {});
    form->show();
    form->activateWindow();
    // Keyboard focus needs an active window, so the grid gets the focus only after the wait has
    // succeeded.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    form->StringGrid1->setFocus();
  }
  void TearDown() override {
    // The form is told to forget the dialog before the dialog is destroyed, and the dialog goes
    // before the form it was built on. The check covers tests that never called `open`.
    if (form) form->setEntryDialog(nullptr);
    dialog.reset();
    form.reset();
  }

  QAction* item(const char* name) { return form->findChild<QAction*>(name); }
  std::string name(int memory) { return form->table().text(memory, quill::ColName); }
  std::vector<std::string> names(int count) {
    std::vector<std::string> got;
    for (int m = 0; m < count; ++m) got.push_back(name(m));
    return got;
  }
  void click(int memory, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    auto* grid = form->StringGrid1;
    // `visualRect` gives viewport coordinates, so the click is sent to the viewport and not to the
    // grid itself. The row has to be scrolled into view for its centre to be hit.
    const QRect rect = grid->visualRect(grid->model()->index(memory, 0));
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, modifiers, rect.center());
  }
  void key(int k, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(form->StringGrid1, static_cast<Qt::Key>(k), modifiers);
  }
  std::string file() { return readFile(dir.file("tuning.tmp")); }
  // The working file, the grid and the unsaved marker agree.
  void expectWritten() {
    // The file is compared with a fresh serialization of the grid, so any byte that was not
    // written shows, and the unsaved marker must be blank as well.
    EXPECT_EQ(file(), quill::serializeList(form->table()));
    EXPECT_EQ(form->unsavedField(), "");
  }

  // Declared first and so destroyed last: the folder outlives the form and dialog that work in it.
  CurrentTempFolder dir{"quill-edits"};
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TForm2> dialog;
};

using Names = std::vector<std::string>;

TEST_F(ListEditsWindowTest, DeleteOnSeveralRowsAsksOnceFromTheKeyAndTheMenu) {
  open(5);
  const std::string before = file();
  click(1);
  // Ctrl adds memory 3 and leaves 2 out, so the selection has a gap. The delete must then take two
  // separate rows and not a range.
  click(3, Qt::ControlModifier);
  EXPECT_EQ(form->selectedMemories(), (quill::Selection{1, 3}));
  {
    // Each recorder lives in its own block, so its answer and its boxes belong to one key press
    // only.
    BoxRecorder cancel(false);
    key(Qt::Key_Delete);
    ASSERT_EQ(cancel.boxes.size(), 1u);
    EXPECT_EQ(cancel.boxes[0].caption, "");
    EXPECT_EQ(cancel.boxes[0].text, "Delete 2 entries, Are you sure?");
    EXPECT_EQ(cancel.boxes[0].buttons, BoxButtons::OkCancel);
  }
  EXPECT_EQ(file(), before);
  {
    BoxRecorder ok(true);
    key(Qt::Key_Delete, Qt::ShiftModifier);
    EXPECT_EQ(ok.boxes.size(), 1u);
  }
  // Mux 2 and Mux 4 are gone and the rest close up, so Mux 5 moves from memory 4 to 2 and memory 3
  // becomes blank.
  EXPECT_EQ(names(4), (Names{"Mux 1", "Mux 3", "Mux 5", ""}));
  expectWritten();
  // One undo step brings both back.
  item("Undo1")->trigger();
  EXPECT_EQ(file(), before);

  click(0);
  click(2, Qt::ShiftModifier);
  // The refusal comes first because it must leave list and selection as they were: the second
  // round then asks about the same 3 entries and deletes them.
  for (bool answer : {false, true}) {
    BoxRecorder box(answer);
    item("Delete1")->trigger();
    ASSERT_EQ(box.boxes.size(), 1u);
    EXPECT_EQ(box.boxes[0].text, "Delete 3 entries, Are you sure?");
    if (!answer) {
      EXPECT_EQ(file(), before);
    }
  }
  EXPECT_EQ(names(3), (Names{"Mux 4", "Mux 5", ""}));
  expectWritten();

  // One row: the single Delete's own question from the key, none from the menu.
  click(0);
  {
    BoxRecorder single(false);
    key(Qt::Key_Delete);
    ASSERT_EQ(single.boxes.size(), 1u);
    EXPECT_EQ(single.boxes[0].text, "Delete entry, Are you sure?");
  }
  // Mux 4 is still in memory 0 after the refusal above. The menu now deletes it at once, and the
  // recorder is there only to show that no box came up.
  BoxRecorder none(true);
  item("Delete1")->trigger();
  EXPECT_TRUE(none.boxes.empty());
  EXPECT_EQ(names(2), (Names{"Mux 5", ""}));
}

TEST_F(ListEditsWindowTest, InsertOnAFullListNamesTheEntryItPushesOutAndNoKeepsIt) {
  open(300);
  click(4);
  const std::string before = file();
  // With 300 entries, memories 0 to 299 are all in use, so an insert has to push one out. No comes
  // first and must change nothing, so that Yes meets the same full list and the same question.
  for (auto answer : {quill::app::BoxAnswer::No, quill::app::BoxAnswer::Yes}) {
    QuestionRecorder question(answer);
    key(Qt::Key_Insert);
    ASSERT_EQ(question.texts.size(), 1);
    EXPECT_EQ(question.texts[0],
              "An entry inserted here pushes memory 299 (\"Mux 300\", 11300 MHz) off the end of "
              "the list, and it is lost.\n\nInsert anyway?");
    if (answer == quill::app::BoxAnswer::No) {
      EXPECT_FALSE(dialog->isVisible());
      EXPECT_EQ(name(299), "Mux 300");
      EXPECT_EQ(name(4), "Mux 5");
      EXPECT_EQ(form->unsavedField(), "");
    }
  }
  EXPECT_TRUE(dialog->isVisible());
  // Memory 4 is now blank for the new entry and everything from there on has moved down by one, so
  // the last memory holds Mux 299 and Mux 300 is gone from the grid.
  EXPECT_EQ(name(4), "");
  EXPECT_EQ(name(299), "Mux 299");
  EXPECT_EQ(file(), before);  // the working file waits for the entry's commit
}

TEST_F(ListEditsWindowTest, CtrlUpAndDownMoveTheSelectionWhichFollows) {
  open(5);
  const std::string before = file();
  click(2);
  click(3, Qt::ShiftModifier);
  // Mux 3 and Mux 4 move as a block from memories 2 and 3 to 1 and 2, and Mux 2 drops below them
  // to memory 3. The selection must follow, or the next key press would move other entries.
  key(Qt::Key_Up, Qt::ControlModifier);
  EXPECT_EQ(names(5), (Names{"Mux 1", "Mux 3", "Mux 4", "Mux 2", "Mux 5"}));
  EXPECT_EQ(form->selectedMemories(), (quill::Selection{1, 2}));
  EXPECT_EQ(form->currentMemory(), 1);
  expectWritten();
  key(Qt::Key_Up, Qt::ControlModifier);
  key(Qt::Key_Up, Qt::ControlModifier);  // at the top: nothing moves
  EXPECT_EQ(names(3), (Names{"Mux 3", "Mux 4", "Mux 1"}));
  // The block stands at memories 0 and 1, since the second Up at the top did nothing. Two steps
  // down are therefore enough to bring back the starting order, and with it the same file bytes.
  key(Qt::Key_Down, Qt::ControlModifier);
  key(Qt::Key_Down, Qt::ControlModifier);
  EXPECT_EQ(names(5), (Names{"Mux 1", "Mux 2", "Mux 3", "Mux 4", "Mux 5"}));
  EXPECT_EQ(file(), before);
  EXPECT_EQ(form->selectedMemories(), (quill::Selection{2, 3}));
  // Each key press is an undo step of its own: this takes back only the last Down, which puts the
  // block at memories 1 and 2 again.
  item("Undo1")->trigger();
  EXPECT_EQ(names(4), (Names{"Mux 1", "Mux 3", "Mux 4", "Mux 2"}));
}

// An entry open in the dialog is committed before the move, so it moves with
// its row instead of landing later in the row that takes its place.
TEST_F(ListEditsWindowTest, AnOpenEntryMovesWithItsRow) {
  open(3);
  // No row was clicked, so Return opens the entry in memory 0, which is Mux 1.
  key(Qt::Key_Return);
  ASSERT_TRUE(dialog->isVisible());
  // The new frequency is only in the dialog's field at this point. The move has to commit it to
  // memory 0 first and then carry it to memory 1.
  dialog->Edit2->setText("12345");
  item("MoveDown1")->trigger();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_EQ(form->table().text(1, quill::ColFreq), "12345");
  EXPECT_EQ(name(1), "Mux 1");
  expectWritten();
}

TEST_F(ListEditsWindowTest, MoveSortAndSetTakeTheirChoicesFromTheirDialogs) {
  // The cases build on one another: each starts from the list the previous one left, so their
  // order and their expected names belong together.
  open(6);
  struct Case {
    const char* action;
    const char* dialog;
    quill::Selection selected;
    std::function<void(QWidget*)> choose;
    Names expected;  // names of memories 0 to 5, or the DiSEqC cells
    int column;
  } cases[] = {
      {"MoveToMemory1", "MoveToMemoryDialog", {0, 1},
       [](QWidget* d) { d->findChild<QSpinBox*>("Memory")->setValue(3); },
       {"Mux 3", "Mux 4", "Mux 5", "Mux 1", "Mux 2", "Mux 6"}, quill::ColName},
      {"Sort1", "SortDialog", {0},
       [](QWidget* d) {
         d->findChild<QComboBox*>("Key")->setCurrentText("Freq");
         d->findChild<QCheckBox*>("Descending")->setChecked(true);
       },
       {"Mux 6", "Mux 5", "Mux 4", "Mux 3", "Mux 2", "Mux 1"}, quill::ColName},
      {"Sort1", "SortDialog", {1, 2, 3},  // the selected ones among themselves
       [](QWidget* d) { d->findChild<QComboBox*>("Key")->setCurrentText("Name"); },
       {"Mux 6", "Mux 3", "Mux 4", "Mux 5", "Mux 2", "Mux 1"}, quill::ColName},
      {"SetForSelected1", "SetForSelectedDialog", {0, 2},
       [](QWidget* d) {
         d->findChild<QComboBox*>("Field")->setCurrentText("DiSEqC");
         d->findChild<QComboBox*>("Choice")->setCurrentText("4");
       },
       {"4", "2", "4", "2", "2", "2"}, quill::ColDiSEqC},
  };
  for (const Case& c : cases) {
    form->StringGrid1->selectMemories(c.selected);
    QString shown;
    // This must be set up before the action is triggered, because the trigger returns only once
    // the modal dialog has closed. The callback makes the choice and accepts from inside that
    // call.
    whenModalShows([&](QWidget* modal) {
      shown = modal->objectName();
      c.choose(modal);
      static_cast<QDialog*>(modal)->accept();
    });
    item(c.action)->trigger();
    // Checks that the right dialog came up. Had none been shown, `shown` would still be empty and
    // the case would fail here.
    EXPECT_EQ(shown, c.dialog);
    Names got;
    for (int m = 0; m < 6; ++m) got.push_back(form->table().text(m, c.column));
    EXPECT_EQ(got, c.expected) << c.action;
    expectWritten();
  }
  // Cancel changes nothing.
  const std::string before = file();
  whenModalShows([](QWidget* modal) { static_cast<QDialog*>(modal)->reject(); });
  item("Sort1")->trigger();
  EXPECT_EQ(file(), before);
  // A header click sorts nothing.
  QHeaderView* header = form->StringGrid1->horizontalHeader();
  // The click lands 5 pixels inside the first column's header, clear of the edge where a drag
  // would resize the column.
  QTest::mouseClick(header->viewport(), Qt::LeftButton, {},
                    QPoint(header->sectionViewportPosition(0) + 5, header->height() / 2));
  EXPECT_EQ(file(), before);
}

TEST_F(ListEditsWindowTest, SetForSelectedRefusesNoNumberAndShowsWhatTheRulesChange) {
  open(4);
  {
    quill::app::SetFieldDialog d(3, nullptr);
    d.Field->setCurrentText("Pos with E/W");
    struct Step {
      const char* text;
      bool ok;
    } steps[] = {{"abc", false}, {"19.2", true}, {"19,2", false}, {"", false}, {"-5", true}};
    // A point is the only decimal sign taken: "19.2" and "-5" pass, while "19,2", letters and an
    // empty field disable OK and show the note.
    for (const Step& step : steps) {
      d.Text->setText(step.text);
      EXPECT_EQ(d.Ok->isEnabled(), step.ok) << step.text;
      // The dialog is never shown, so `isVisible` would be false for each child. `isVisibleTo`
      // tells whether the note would be seen once the dialog is.
      EXPECT_EQ(d.Note->isVisibleTo(&d), !step.ok) << step.text;
    }
    // The bad text stays in its field while the choice changes. It does not count for DiSEqC,
    // which is picked from a list, but is checked again as soon as SR needs a number.
    d.Text->setText("abc");
    d.Field->setCurrentText("DiSEqC");  // a chosen value needs no number
    EXPECT_TRUE(d.Ok->isEnabled());
    d.Field->setCurrentText("SR");
    EXPECT_FALSE(d.Ok->isEnabled());
    EXPECT_EQ(d.Note->text(), "Type a number, such as 27500.");
  }

  form->StringGrid1->selectMemories({0, 1, 2});
  const std::string before = file();
  for (bool answer : {false, true}) {
    // Armed anew in each round, since each trigger opens the dialog again. The box recorded below
    // comes after the dialog is accepted, and its answer decides whether anything is stored.
    whenModalShows([](QWidget* modal) {
      modal->findChild<QComboBox*>("Field")->setCurrentText("SR");
      modal->findChild<QLineEdit*>("Text")->setText("45000");
      static_cast<QDialog*>(modal)->accept();
    });
    BoxRecorder box(answer);
    item("SetForSelected1")->trigger();
    ASSERT_EQ(box.boxes.size(), 1u);
    EXPECT_EQ(box.boxes[0].caption, "Set for selected");
    EXPECT_EQ(box.boxes[0].text,
              "SR 45000 stored as 30000 in 3 entries.\n\n"
              "OK sets it; Cancel leaves the channel list as it is.");
    if (!answer) {
      EXPECT_EQ(file(), before);
    }
  }
  // Only memories 0 to 2 were selected, so they get the limited 30000 while memory 3 keeps its
  // 27500.
  for (int m = 0; m < 4; ++m)
    EXPECT_EQ(form->table().text(m, quill::ColSR), m < 3 ? "30000" : "27500");
  expectWritten();
  // A value the rules keep asks nothing.
  whenModalShows([](QWidget* modal) {
    modal->findChild<QComboBox*>("Field")->setCurrentText("Pos with E/W");
    // "13" is stored as "13.0". That is only another way of writing the same number, so it does
    // not count as a change to ask about.
    modal->findChild<QLineEdit*>("Text")->setText("13");
    static_cast<QDialog*>(modal)->accept();
  });
  BoxRecorder none(true);
  item("SetForSelected1")->trigger();
  EXPECT_TRUE(none.boxes.empty());
  EXPECT_EQ(form->table().text(0, quill::ColPos), "13.0");
}

TEST_F(ListEditsWindowTest, DialogTextsCountTheirEntriesAndTitlesFit) {
  using quill::app::SetFieldDialog;
  using quill::app::SortDialog;
  // A count of 0 stands for no particular selection, and the text then speaks of the whole list.
  // The singular wording of the other dialog is checked with 1.
  EXPECT_EQ(SortDialog::entriesText(0), "Every entry in use takes its place in the new order.");
  EXPECT_EQ(SortDialog::entriesText(4),
            "The 4 selected entries take the memories they hold in the new order.");
  EXPECT_EQ(SetFieldDialog::entriesText(1), "The selected entry in use gets this value.");
  EXPECT_EQ(SetFieldDialog::entriesText(2), "The 2 selected entries in use get this value.");
  SortDialog sort(0, nullptr);
  SetFieldDialog set(1, nullptr);
  quill::app::MoveToMemoryDialog move(3, nullptr);
  for (QDialog* d : std::initializer_list<QDialog*>{&sort, &set, &move}) {
    // Each dialog is shown before it is measured, because its layout settles the final width only
    // then.
    d->show();
    EXPECT_GE(d->width(), quill::app::titleFitWidth(*d)) << d->windowTitle().toStdString();
    d->hide();
  }
  EXPECT_EQ(move.windowTitle(), "Move to memory");
  QStringList labels;
  for (const QLabel* label : sort.findChildren<QLabel*>()) labels << label->text();
  EXPECT_TRUE(labels.contains(SortDialog::entriesText(0))) << labels.join('|').toStdString();
}

// Offscreen, a drag ends at once; the drag object it leaves behind until
// the next deferred delete shows that one started.
TEST_F(ListEditsWindowTest, PressingAnUnmarkedRowAndMovingMarksARangeAMarkedRowDrags) {
  open(6);
  auto* grid = form->StringGrid1;
  QWidget* viewport = grid->viewport();
  const auto centre = [grid](int m) { return grid->visualRect(grid->model()->index(m, 1)).center(); };
  const auto drags = [grid] {
    // The count has to be taken before the deferred deletes are run, as those remove the drag
    // objects. Running them afterwards lets the next call start from zero.
    const auto n = grid->findChildren<QDrag*>().size();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return n;
  };
  const std::string before = file();
  click(0);
  // The result is not used: the call only clears away whatever the click may have left.
  drags();
  // The view takes a first move as the start of a gesture and a second as its course.
  QTest::mousePress(viewport, Qt::LeftButton, {}, centre(1));
  QTest::mouseMove(viewport, centre(2));
  QTest::mouseMove(viewport, centre(3));
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(3));
  EXPECT_EQ(drags(), 0);
  // Only memory 0 was marked, so a press on row 1 starts a new range, which follows the mouse to
  // row 3.
  EXPECT_EQ(form->selectedMemories(), (quill::Selection{1, 2, 3}));
  EXPECT_EQ(file(), before);

  // Row 2 is now part of the marked range, so the same press and moves start a drag and leave the
  // selection alone. Nothing is dropped, so the order stays as well.
  QTest::mousePress(viewport, Qt::LeftButton, {}, centre(2));
  QTest::mouseMove(viewport, centre(4));
  QTest::mouseMove(viewport, centre(5));
  EXPECT_EQ(drags(), 1);
  QTest::mouseRelease(viewport, Qt::LeftButton, {}, centre(5));
  EXPECT_EQ(form->selectedMemories(), (quill::Selection{1, 2, 3}));
  EXPECT_EQ(names(6), (Names{"Mux 1", "Mux 2", "Mux 3", "Mux 4", "Mux 5", "Mux 6"}));
}

TEST_F(ListEditsWindowTest, SetForSelectedOffersTheEntryDialogsWords) {
  quill::app::SetFieldDialog d(2, nullptr);
  const std::pair<const char*, QStringList> fields[] = {
      {"22KHz", {"Off", "On", "LNB"}},
      {"H/V", {"V", "H", "R", "L", "V21", "H21", "R21", "L21"}},
      {"FEC", {"1/2", "2/3", "3/4", "5/6", "6/7", "7/8"}}};
  // The words are compared in order as well as in wording, because a choice is also known by its
  // place in the list.
  for (const auto& [field, words] : fields) {
    d.Field->setCurrentText(field);
    QStringList got;
    for (int i = 0; i < d.Choice->count(); ++i) got << d.Choice->itemText(i);
    EXPECT_EQ(got, words) << field;
  }
  d.Field->setCurrentText("LNB Type");
  EXPECT_EQ(d.Choice->count(), 20);
  EXPECT_EQ(d.Choice->itemText(19), "Dr SL5SWM");
  d.Field->setCurrentText("Pos with E/W");
  d.Text->setText("13.0");
  d.EastWest->setCurrentText("W");
  EXPECT_EQ(d.field(), quill::EntryField::Position);
  EXPECT_EQ(d.value().text, "13.0");
  // The sign typed is not what decides the direction here: "13.0" stays as text, and the W choice
  // alone makes `east` false.
  EXPECT_FALSE(d.value().east);
}

TEST_F(ListEditsWindowTest, FindBarGoesThroughNameAndFreqMatches) {
  // Twelve entries are needed so that "Mux 1" also matches Mux 10, 11 and 12, in memories 9, 10
  // and 11.
  open(12);
  EXPECT_FALSE(form->findBar()->isVisible());
  key(Qt::Key_F, Qt::ControlModifier);
  auto* bar = form->findBar();
  ASSERT_TRUE(bar->isVisible());
  EXPECT_TRUE(bar->FindText->hasFocus());
  // The capitals are deliberate: the names are written "Mux", so the 4 matches show that case is
  // ignored.
  QTest::keyClicks(bar->FindText, "MUX 1");  // Mux 1, Mux 10, Mux 11, Mux 12
  EXPECT_EQ(bar->countText(), "1 of 4");
  EXPECT_EQ(form->currentMemory(), 0);
  struct Step {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* count;
    int memory;
  } steps[] = {{Qt::Key_Return, {}, "2 of 4", 9},       {Qt::Key_F3, {}, "3 of 4", 10},
               {Qt::Key_F3, {}, "4 of 4", 11},          {Qt::Key_F3, {}, "1 of 4", 0},
               {Qt::Key_F3, Qt::ShiftModifier, "4 of 4", 11}};
  // The steps run on from the first match in memory 0. F3 wraps from the last match to the first,
  // and Shift+F3 wraps back the other way, from memory 0 to 11.
  for (const Step& s : steps) {
    QTest::keyClick(bar->FindText, s.key, s.modifiers);
    EXPECT_EQ(bar->countText(), s.count);
    EXPECT_EQ(form->currentMemory(), s.memory);
  }
  bar->FindText->clear();
  QTest::keyClicks(bar->FindText, "11005");  // the frequency of Mux 5
  EXPECT_EQ(bar->countText(), "1 of 1");
  EXPECT_EQ(form->currentMemory(), 4);
  // The 9 is added to the text already there, giving "110059", which is in no name or frequency.
  QTest::keyClicks(bar->FindText, "9");
  EXPECT_EQ(bar->countText(), "No match");
  QTest::keyClick(bar->FindText, Qt::Key_Escape);
  EXPECT_FALSE(bar->isVisible());
  EXPECT_TRUE(form->StringGrid1->hasFocus());
}

TEST_F(ListEditsWindowTest, CopyCutAndPasteGoThroughTheClipboard) {
  open(4);
  click(1);
  click(2, Qt::ShiftModifier);
  key(Qt::Key_C, Qt::ControlModifier);
  const QString copied = QGuiApplication::clipboard()->text();
  // The copy starts with a header row, and each row after it starts with its memory number: Mux 2
  // comes from memory 1. Fields are split by tabs, rows by a carriage return and line feed.
  EXPECT_TRUE(copied.startsWith("Memory\tName\tFreq\tSR\tH/V\tFEC\tTSID\tONID\tPos\tE/W\tDiSEqC\t"
                                "22KHz\tLNB Type\tSystem\r\n1\tMux 2\t11002\t"))
      << copied.toStdString();
  EXPECT_EQ(copied.count("Mux"), 2);

  key(Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(names(3), (Names{"Mux 1", "Mux 4", ""}));
  expectWritten();

  click(0);
  // The pasted rows go in at the current memory and push the rest down, so Mux 1 moves from 0 to 2
  // and nothing is overwritten. The new entries are selected afterwards.
  key(Qt::Key_V, Qt::ControlModifier);  // clean: no box
  EXPECT_EQ(names(5), (Names{"Mux 2", "Mux 3", "Mux 1", "Mux 4", ""}));
  EXPECT_EQ(form->selectedMemories(), (quill::Selection{0, 1}));
  expectWritten();

  // Rows without a header, one with a value the editor stores otherwise and
  // one it leaves out: the summary box first.
  const std::string before = file();
  // These rows have no memory column and start with the name. The first has SR 99999, which is
  // stored as 30000; the second has frequency 500 and is left out. That gives the 1 entry, 1 row
  // and 1 value in the box.
  QGuiApplication::clipboard()->setText(
      "Pasted\t12000\t99999\tH\t3/4\t1\t1\t19.2\tE\t1\tOff\t0\tDVB\n"
      "Low\t500\t27500\tH\t3/4\t1\t1\t19.2\tE\t1\tOff\t0\tDVB\n");
  click(3);
  for (bool answer : {false, true}) {
    BoxRecorder box(answer);
    key(Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(box.boxes.size(), 1u);
    EXPECT_EQ(box.boxes[0].caption, "Paste");
    EXPECT_EQ(box.boxes[0].buttons, BoxButtons::OkCancel);
    EXPECT_TRUE(box.boxes[0].text.startsWith(
        "1 entry read from the clipboard. 1 row was left out. 1 value was changed"))
        << box.boxes[0].text.toStdString();
    if (!answer) {
      EXPECT_EQ(file(), before);
    }
  }
  // Pasted takes memory 3, which was current, and Mux 4 moves on to memory 4. The row named Low
  // does not appear.
  EXPECT_EQ(names(5), (Names{"Mux 2", "Mux 3", "Mux 1", "Pasted", "Mux 4"}));
  EXPECT_EQ(form->table().text(3, quill::ColSR), "30000");
  expectWritten();
}

TEST_F(ListEditsWindowTest, PastePastTheLastMemoryAsksFirst) {
  open(300);
  click(0);
  key(Qt::Key_C, Qt::ControlModifier);
  // The list is full, so pasting the one copied entry would push out exactly one. The refusal
  // keeps Mux 300 in the last memory.
  BoxRecorder box(false);
  key(Qt::Key_V, Qt::ControlModifier);
  ASSERT_EQ(box.boxes.size(), 1u);
  EXPECT_TRUE(box.boxes[0].text.contains("1 entry at the end of the list is pushed past memory 299"))
      << box.boxes[0].text.toStdString();
  EXPECT_EQ(name(299), "Mux 300");
}

TEST_F(ListEditsWindowTest, ADropMovesTheSelectionAndAFullSortResetsTheViewOnce) {
  open(300);
  auto* grid = form->StringGrid1;
  // The gap under a point: the upper half of a row is before it.
  const QRect row2 = grid->visualRect(grid->model()->index(2, 0));
  // Gaps are numbered by the row that follows them: 3 pixels above the centre of row 2 is gap 2,
  // and 3 pixels below it is gap 3.
  EXPECT_EQ(grid->gapAt(row2.center() - QPoint(0, 3)), 2);
  EXPECT_EQ(grid->gapAt(row2.center() + QPoint(0, 3)), 3);

  grid->selectMemories({0, 1});
  // The gap is counted in the list before the move. Gap 4 lies just before Mux 5; once Mux 1 and
  // Mux 2 leave the top, the rows above that gap close up, so the pair lands in memories 2 and 3.
  form->StringGrid1Drop(4);
  EXPECT_EQ(names(5), (Names{"Mux 3", "Mux 4", "Mux 1", "Mux 2", "Mux 5"}));
  EXPECT_EQ(form->selectedMemories(), (quill::Selection{2, 3}));
  expectWritten();

  QSignalSpy changes(grid->model(), &QAbstractItemModel::dataChanged);
  QSignalSpy resets(grid->model(), &QAbstractItemModel::modelReset);
  // With one entry selected the sort covers the whole list, as a single entry has nothing to trade
  // places with.
  grid->selectMemories({0});
  whenModalShows([](QWidget* modal) {
    modal->findChild<QCheckBox*>("Descending")->setChecked(true);
    static_cast<QDialog*>(modal)->accept();
  });
  item("Sort1")->trigger();
  // Names are compared as text, so in descending order "Mux 99" comes before "Mux 300": 9 is
  // greater than 3 at the first digit.
  EXPECT_EQ(name(0), "Mux 99");
  expectWritten();
  // The bound is on the changes and resets together. If the sort told the view about each of its
  // 300 rows separately, the sum would be far above 4.
  EXPECT_LE(changes.count() + resets.count(), 4);
}

}  // namespace
}  // namespace quilltest
