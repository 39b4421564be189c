// The Qt bindings of the link's event host and user interface, the message
// boxes and the display of exceptions from event handlers.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QFileDialog>
#include <QLabel>
#include <QMainWindow>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QStatusBar>
#include <QWidget>
#include <gtest/gtest.h>

#include <new>
#include <stdexcept>

#include "app_test_support.h"
#include "editor_application.h"
#include "file_dialogs.h"
#include "message_box.h"
#include "qt_event_host.h"
#include "qt_link_ui.h"

namespace quilltest {

namespace {

// Drives the Qt side of the link with real widgets: the event host's timers and pumps, the link
// UI's status, file dialog, outcome, ending and progress calls, and exceptions thrown while an
// event is delivered. Modal windows are answered from inside, so a file dialog hook, a BoxRecorder
// or a whenModalShows callback has to be set before the call that would block on the user. The
// file dialog hook outlives the test that sets it and captures that test's locals, so TearDown
// puts an empty one in its place.
class QtBindingsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApp(); }
  void TearDown() override { quill::app::setFileDialogHook({}); }
};

TEST_F(QtBindingsTest, TimersTickInsidePumpsAndHandlersMayStopThem) {
  QObject owner;
  quill::app::QtEventHost host(&owner);
  auto timer = host.createTimer();
  int ticks = 0;
  // The handler stops its own timer during the third tick, so the count must still be 3 after the
  // later pumpOnce.
  timer->setHandler([&] {
    if (++ticks == 3) timer->stop();
  });
  timer->start(10);
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->intervalMs(), 10);
  // The loop gives up 10000 ms after this reading of the host's own clock; three ticks of 10 ms
  // need about 30.
  const int64_t began = host.nowMs();
  while (ticks < 3 && host.nowMs() - began < 10000) host.pumpUntilEvent();
  EXPECT_EQ(ticks, 3);
  EXPECT_FALSE(timer->isActive());
  EXPECT_GE(host.nowMs(), began);
  host.pumpOnce();  // nothing pending: returns at once
  EXPECT_EQ(ticks, 3);
  // The timer is backed by one QTimer under the owner given to the host, and stopping it does not
  // remove that child.
  EXPECT_EQ(owner.findChildren<QTimer*>().size(), 1);
}

TEST_F(QtBindingsTest, LinkUiReachesWindowStatusAndOpenDialog) {
  QWidget window;
  QString status;
  // Read before any dialog runs: the second command must start here although the first one was
  // given another folder.
  const QString startFolder = QDir::currentPath();
  QFileDialog* dialog = quill::app::makeOpenDialog(&window);
  int dialogAsked = 0;  // the window makes its dialog when first asked
  quill::app::QtLinkUi ui({&window, nullptr,
                           [&] {
                             ++dialogAsked;
                             return dialog;
                           },
                           [&](const QString& t) { status = t; }});

  ui.setStatus("Sending block 3");
  EXPECT_EQ(status, "Sending block 3");
  ui.setMainWindowEnabled(false);
  EXPECT_FALSE(window.isEnabled());
  ui.setMainWindowEnabled(true);
  EXPECT_TRUE(window.isEnabled());

  // Status and enable calls must not cost a dialog; the getter is for chooseOpenFile.
  EXPECT_EQ(dialogAsked, 0);

  CurrentTempFolder first{"quill-app"};
  std::vector<std::tuple<QString, QString, QStringList, QString>> seen;
  // The hook captures this by reference, so assigning nullopt later turns the same hook from
  // choosing a file into cancelling.
  std::optional<QString> answer = QString::fromStdString(first.file("image.bin"));
  // Runs in place of the user, with the dialog already set up. The values are copied out here
  // because both calls share one dialog object and the second overwrites them.
  quill::app::setFileDialogHook([&](QFileDialog& d) {
    seen.emplace_back(d.windowTitle(), d.directory().absolutePath(), d.nameFilters(),
                      d.selectedFiles().value(0));
    return answer;
  });
  auto chosen = ui.chooseOpenFile({first.path(), "Open main firmware.", "*.bin", "Firmware (*.bin)|*.BIN"});
  EXPECT_EQ(chosen, first.file("image.bin"));
  answer = std::nullopt;
  EXPECT_EQ(ui.chooseOpenFile({"", "Second", "*.hex", "Hex (*.hex)|*.HEX"}), std::nullopt);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(std::get<0>(seen[0]), "Open main firmware.");
  EXPECT_EQ(std::get<1>(seen[0]), QString::fromStdString(first.path()));
  // The part before the bar is the label and the part after it the pattern, which Qt wants in
  // parentheses: "Firmware (*.bin)|*.BIN" becomes "Firmware (*.bin) (*.BIN)".
  EXPECT_EQ(std::get<2>(seen[0]), QStringList{"Firmware (*.bin) (*.BIN)"});
  EXPECT_FALSE(std::get<3>(seen[0]).contains('*'));  // the pattern is not put in the name box
  // Another command starts in its own folder, not in the one the first chose.
  EXPECT_EQ(std::get<1>(seen[1]), startFolder);
}

// The outcome covers the status line for a while; a new run's status line
// is not hidden under the last run's outcome.
TEST_F(QtBindingsTest, OutcomeIsATemporaryMessageOverTheStatusLine) {
  QMainWindow window;
  auto* line = new QLabel(window.statusBar());
  // An ordinary widget, not a permanent one: QStatusBar hides ordinary widgets while a temporary
  // message shows, and the visibility checks below rest on that.
  window.statusBar()->addWidget(line, 1);
  // Without this the label would count as invisible throughout, since isVisible also needs the
  // parents to be shown.
  window.show();
  quill::app::QtLinkUi ui({&window, nullptr, nullptr, [&](const QString& t) { line->setText(t); }});

  ui.setStatus("Restarting instrument.");
  ui.setStatus("");
  ui.showOutcome("Channel list sent to the meter on COM1 (12 entries); the meter restarts.");
  EXPECT_EQ(window.statusBar()->currentMessage(),
            "Channel list sent to the meter on COM1 (12 entries); the meter restarts.");
  EXPECT_TRUE(line->text().isEmpty());
  EXPECT_FALSE(line->isVisible());  // covered, not replaced
  EXPECT_EQ(quill::app::QtLinkUi::kOutcomeShownMs, 10000);

  ui.setStatus("Contacting Instrument.");
  EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
  EXPECT_TRUE(line->isVisible());
  EXPECT_EQ(line->text(), "Contacting Instrument.");

  quill::app::QtLinkUi noWindow({nullptr, nullptr, nullptr, {}});
  noWindow.showOutcome("nowhere to show it");  // no crash, nothing shown
}

// A failed or cancelled run's ending does not fade with the status bar: it
// is one box, the run's last words first, the outcome below them.
TEST_F(QtBindingsTest, AnEndingIsOneBoxAndLeavesTheStatusBarAlone) {
  QMainWindow window;
  quill::app::QtLinkUi ui({&window, nullptr, nullptr, {}});
  // In place before the first ending, as a real modal box would wait for an answer that never
  // comes.
  BoxRecorder boxes;
  ui.showEnding("ERROR", "No contact with instrument.", "No answer from the meter on COM1.");
  // With no last words the text is the outcome alone; the blank line appears just when there are
  // two parts to join.
  ui.showEnding("INFO", "", "Cancelled before the channel list was stored.");
  ASSERT_EQ(boxes.boxes.size(), 2u);
  EXPECT_EQ(boxes.boxes[0].caption, "ERROR");
  EXPECT_EQ(boxes.boxes[0].text, "No contact with instrument.\n\nNo answer from the meter on COM1.");
  EXPECT_EQ(boxes.boxes[1].caption, "INFO");
  EXPECT_EQ(boxes.boxes[1].text, "Cancelled before the channel list was stored.");
  EXPECT_TRUE(window.statusBar()->currentMessage().isEmpty());
}

TEST_F(QtBindingsTest, ProgressWindowCountsAndCancels) {
  QWidget window;
  quill::app::QtLinkUi ui({&window, nullptr, nullptr, {}});
  ui.progressBegin("Sending", 200);
  QProgressDialog* progress = ui.progressWindow();
  ASSERT_NE(progress, nullptr);
  EXPECT_TRUE(progress->isVisible());
  EXPECT_EQ(progress->windowTitle(), "Sending");
  ui.progressUpdate({"Block 1", 50});
  EXPECT_EQ(progress->value(), 50);
  EXPECT_EQ(progress->labelText(), "Block 1");
  EXPECT_FALSE(ui.cancelRequested());
  // No name is needed to find the button: the cancel button is the one push button a
  // QProgressDialog has. The click takes the same signal path as a user's.
  progress->findChild<QPushButton*>()->click();
  EXPECT_TRUE(ui.cancelRequested());
  ui.progressEnd();
  EXPECT_EQ(ui.progressWindow(), nullptr);
  // A second run on the same UI must not inherit the cancel of the first. A total of 0 gives a
  // maximum of 0, which Qt draws as a busy bar without a percentage.
  ui.progressBegin("Waiting", 0);
  EXPECT_FALSE(ui.cancelRequested());
  EXPECT_EQ(ui.progressWindow()->maximum(), 0);
  ui.progressEnd();
}

TEST_F(QtBindingsTest, RealMessageBoxesAnswerOkAndCancel) {
  for (bool pressOk : {true, false}) {
    QString caption, text;
    int buttons = 0;
    // Set on each pass before askOkCancel, which blocks until the click in here closes the box.
    // The captured locals are filled by the time it returns.
    whenModalShows([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      caption = box->windowTitle();
      text = box->text();
      buttons = static_cast<int>(box->buttons().size());
      box->button(pressOk ? QMessageBox::Ok : QMessageBox::Cancel)->click();
    });
    quill::app::QtLinkUi ui({nullptr, nullptr, nullptr, {}});
    EXPECT_EQ(ui.askOkCancel("INFO", "Switch the meter on."), pressOk);
    EXPECT_EQ(caption, "INFO");
    EXPECT_EQ(text, "Switch the meter on.");
    EXPECT_EQ(buttons, 2);
  }
  // A plain message has a single Ok button, and pressing it makes showMessageBox return true.
  whenModalShows([](QWidget* modal) {
    EXPECT_EQ(qobject_cast<QMessageBox*>(modal)->buttons().size(), 1);
    qobject_cast<QMessageBox*>(modal)->button(QMessageBox::Ok)->click();
  });
  EXPECT_TRUE(quill::app::showMessageBox("About", "Version: 2.34"));
}

// Throws out of event delivery, by kind: 0 an exception with a text, 1 a bad_alloc, anything else
// an int, which is no std::exception. Events of other types go to QObject as usual.
class Throwing : public QObject {
 public:
  int kind = 0;
  bool event(QEvent* e) override {
    if (e->type() != QEvent::User) return QObject::event(e);
    if (kind == 0) throw std::runtime_error("Disk gone");
    if (kind == 1) throw std::bad_alloc();
    throw 42;
  }
};

TEST_F(QtBindingsTest, ExceptionsFromHandlersAreShownAndTheLoopGoesOn) {
  BoxRecorder boxes;
  Throwing target;
  QEvent event(QEvent::User);
  // sendEvent delivers at once through the application's notify, where the exception has to be
  // caught; one that got past it would leave this loop and fail the test. It does not take
  // ownership, so one event on the stack serves three times.
  for (target.kind = 0; target.kind < 3; ++target.kind) QCoreApplication::sendEvent(&target, &event);
  ASSERT_EQ(boxes.boxes.size(), 3u);
  EXPECT_EQ(boxes.boxes[0].caption, "Channel list editor");
  EXPECT_EQ(boxes.boxes[0].text, "Disk gone");
  // bad_alloc gets a sentence of its own instead of its what() text. The int carries no text, so
  // its box is empty.
  EXPECT_EQ(boxes.boxes[1].text, "There was not enough memory to finish the last command.");
  EXPECT_EQ(boxes.boxes[2].text, "");
}

}  // namespace

}  // namespace quilltest
