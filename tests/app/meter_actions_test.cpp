// The main window while a meter operation runs: the list stays as it is sent,
// every way out of the run gives the commands back, and the program's end
// waits for the run to stop.
#include <QAction>
#include <QApplication>
#include <QProgressDialog>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

#include "Unit1.h"
#include "Unit2.h"
#include "app_test_support.h"
#include "channel_grid_view.h"
#include "link_ui.h"
#include "list_writer.h"
#include "meter_actions.h"
#include "scoped_env.h"
#include "serial_link.h"

namespace quilltest {

namespace {

using quill::app::BoxAnswer;
using quill::app::MeterActions;
using quill::app::MeterOperation;

// Commands that change or replace the list.
const char* const kListChanging[] = {"ImportList1", "SaveList1", "Save1",   "ImportCsv1", "AddTransponders1",
                                     "Inser1",      "Delete1",   "Undo1",   "Redo1",      "MoveUp1",
                                     "MoveDown1",   "MoveToMemory1", "Sort1", "SetForSelected1", "Cut1",
                                     "Paste1"};
// Commands that only read it.
const char* const kListReading[] = {"Print1", "ExportCsv1", "Copy1", "Find1", "FindNext1", "FindPrevious1"};

class MeterActionsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApp(); }

  void SetUp() override {
    writeFile(dir.file("tuning.tmp"), cleanListBytes("Desk", 3));  // sent with no question
    form = std::make_unique<TForm1>();
    dialog = std::make_unique<TForm2>(*form);
    form->setEntryDialog(dialog.get());
    form->setExitHandler([this] { ++exits; });
    form->show();
  }
  void TearDown() override {
    form->setEntryDialog(nullptr);
    dialog.reset();
    form.reset();
  }

  QAction* action(const char* name) const { return form->findChild<QAction*>(name); }
  MeterActions& actions() { return form->meterActions(); }

  void expectCommandsLocked() {
    for (const char* name : kListChanging) EXPECT_FALSE(action(name)->isEnabled()) << name;
    for (const char* name : kListReading) EXPECT_TRUE(action(name)->isEnabled()) << name;
    EXPECT_FALSE(dialog->isEnabled());
  }

  // The commands, and what the user could do to the list in the grid while
  // a run holds it.
  void expectListLocked() {
    expectCommandsLocked();
    const std::string before = quill::serializeList(form->table());
    BoxRecorder boxes;  // a Delete that got through would ask, and be answered OK
    form->setCurrentMemory(1);
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Insert),
                                    QKeySequence(Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_X),
                                    QKeySequence(Qt::CTRL | Qt::Key_V), QKeySequence(Qt::CTRL | Qt::Key_Down),
                                    QKeySequence(Qt::CTRL | Qt::Key_Z)})
      QTest::keySequence(form->StringGrid1, keys);
    const QPoint cell = form->StringGrid1->visualRect(form->StringGrid1->currentIndex()).center();
    QTest::mouseClick(form->StringGrid1->viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(form->StringGrid1->viewport(), Qt::LeftButton, {}, cell);
    EXPECT_TRUE(boxes.boxes.empty());
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(quill::serializeList(form->table()), before);
  }

  void expectListUnlocked() {
    for (const char* name : kListChanging)
      if (std::string(name) != "Redo1") {
        EXPECT_TRUE(action(name)->isEnabled()) << name;
      }
    EXPECT_FALSE(action("Redo1")->isEnabled());  // as before the run: nothing undone
    EXPECT_TRUE(dialog->isEnabled());
    // The grid's keys are the grid's again: Enter opens the entry.
    QTest::keyClick(form->StringGrid1, Qt::Key_Return);
    EXPECT_TRUE(dialog->isVisible());
    dialog->hide();
  }

  CurrentTempFolder dir{"quill-app"};
  ScopedEnv com1{"QUILL_COM1", dir.file("no meter here")};
  std::unique_ptr<TForm1> form;
  std::unique_ptr<TForm2> dialog;
  int exits = 0;
};

// Whatever way a run ends, the list's commands come back, each as it stood.
TEST_F(MeterActionsTest, TheListIsLockedWhileARunHoldsItAndFreedAfterEveryEnding) {
  struct Ending {
    const char* name;
    MeterActions::Runner runner;  // empty: the real upload, with no meter on the port
  };
  const Ending endings[] = {
      {"success", [&](quill::SerialLink&, quill::LinkUi&) { expectListLocked(); }},
      {"cancel",
       [&](quill::SerialLink& link, quill::LinkUi& ui) {
         ui.progressBegin("Send channel list", 0);
         expectListLocked();
         QTimer::singleShot(0, [] {
           for (QWidget* w : QApplication::topLevelWidgets())
             if (auto* progress = qobject_cast<QProgressDialog*>(w)) progress->cancel();
         });
         while (!ui.cancelRequested()) link.pumpOnce();
         ui.progressEnd();
       }},
      {"exception",
       [&](quill::SerialLink&, quill::LinkUi&) {
         expectListLocked();
         throw std::runtime_error("went wrong");
       }},
      {"failure", {}},
  };
  for (const Ending& ending : endings) {
    SCOPED_TRACE(ending.name);
    form->setCurrentMemory(0);
    action("MoveDown1")->trigger();  // something to undo
    ASSERT_TRUE(action("Undo1")->isEnabled());
    int boxesDuringRun = 0;
    quill::app::setMessageBoxHook([&](const QString&, const QString&, quill::app::BoxButtons) {
      // The real upload tells of the missing port in a box, while it still runs.
      if (boxesDuringRun++ == 0) expectCommandsLocked();
      return true;
    });
    int ran = 0;
    bool thrown = false;
    MeterActions::Runner runner;
    if (ending.runner) runner = [&](quill::SerialLink& link, quill::LinkUi& ui) {
      ++ran;
      ending.runner(link, ui);
    };
    try {
      actions().run(1, MeterOperation::SendList, runner);
    } catch (const std::runtime_error&) {
      thrown = true;
    }
    quill::app::setMessageBoxHook({});
    EXPECT_EQ(thrown, std::string(ending.name) == "exception");
    if (ending.runner) {
      EXPECT_EQ(ran, 1);
    } else {
      EXPECT_GE(boxesDuringRun, 1);
    }
    EXPECT_FALSE(actions().running());
    EXPECT_FALSE(form->link().isOpen());
    expectListUnlocked();
  }
  EXPECT_EQ(exits, 0);
}

// Exit and the window's close during a run ask first; Yes stops the run the
// way Cancel does and ends the program once the run has ended; No changes
// nothing.
TEST_F(MeterActionsTest, ExitDuringARunAsksAndEndsTheProgramOnlyAfterTheRunStopped) {
  struct Case {
    const char* how;  // "menu" or "close"
    MeterOperation operation;
    BoxAnswer answer;
    QString question;
  };
  const Case cases[] = {
      {"menu", MeterOperation::SendList, BoxAnswer::Yes, "An upload is running on COM1. Cancel it and exit?"},
      {"close", MeterOperation::SendList, BoxAnswer::Yes, "An upload is running on COM1. Cancel it and exit?"},
      {"menu", MeterOperation::SendList, BoxAnswer::No, "An upload is running on COM1. Cancel it and exit?"},
      {"close", MeterOperation::MainFirmware, BoxAnswer::No,
       "A main firmware update is running on COM1. Stopping it now can leave the meter without working "
       "firmware until the update is run again. Cancel it and exit?"},
      {"menu", MeterOperation::SlaveFirmware, BoxAnswer::Yes,
       "A slave firmware update is running on COM1. Stopping it now can leave the meter waiting for the "
       "programmer until its power is removed. Cancel it and exit?"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.how) + " " + c.question.toStdString() +
                 (c.answer == BoxAnswer::Yes ? " Yes" : " No"));
    exits = 0;
    QuestionRecorder question(c.answer);
    bool stopAsked = false;
    int exitsInRun = -1;
    actions().run(1, c.operation, [&](quill::SerialLink&, quill::LinkUi& ui) {
      ui.progressBegin("Working", 0);
      if (std::string(c.how) == "menu")
        action("Instrument1")->trigger();
      else
        form->close();
      stopAsked = ui.cancelRequested();
      exitsInRun = exits;
      ui.progressEnd();
    });
    ASSERT_EQ(question.texts.size(), 1);
    EXPECT_EQ(question.texts[0], c.question);
    EXPECT_EQ(stopAsked, c.answer == BoxAnswer::Yes);
    EXPECT_EQ(exitsInRun, 0);  // never while the run's own loop goes on
    EXPECT_EQ(exits, c.answer == BoxAnswer::Yes ? 1 : 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(actions().running());
  }
  // With nothing running, Exit ends the program at once and asks nothing.
  exits = 0;
  QuestionRecorder question(BoxAnswer::No);
  action("Instrument1")->trigger();
  EXPECT_EQ(exits, 1);
  EXPECT_TRUE(question.texts.isEmpty());
}

// The Cancel of the exit reaches a run even between its progress windows:
// the next wait it watches ends at once.
TEST_F(MeterActionsTest, AStopAskedForBeforeTheProgressWindowHoldsForTheWholeRun) {
  QuestionRecorder question(BoxAnswer::Yes);
  bool cancelledLater = false;
  actions().run(1, MeterOperation::MainFirmware, [&](quill::SerialLink&, quill::LinkUi& ui) {
    action("Instrument1")->trigger();
    ui.progressBegin("Working", 0);  // a new window forgets its own Cancel
    cancelledLater = ui.cancelRequested();
    ui.progressEnd();
  });
  EXPECT_TRUE(cancelledLater);
  EXPECT_EQ(exits, 1);
  // The next run starts without the stop.
  bool cancelledNext = true;
  actions().run(1, MeterOperation::MainFirmware,
                [&](quill::SerialLink&, quill::LinkUi& ui) { cancelledNext = ui.cancelRequested(); });
  EXPECT_FALSE(cancelledNext);
}

}  // namespace

}  // namespace quilltest
