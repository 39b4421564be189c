// "Serial ports…" on the offscreen platform, with a folder tree for /dev and
// /sys: the list, the choice of COM1..COM8 kept in the user's settings, the
// status tips, and adapters plugged in while the dialog is open.
#include "serial_ports_dialog.h"

#include <pty.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QTreeWidget>
#include <csignal>
#include <gtest/gtest.h>

#include "Unit1.h"
#include "app_test_support.h"
#include "fake_serial_tree.h"
#include "port_names.h"
#include "port_settings_file.h"
#include "port_settings.h"
#include "scoped_env.h"
#include "window_text.h"

namespace quilltest {

namespace {

// Runs the serial ports dialog and the main window's port menus over a fake device tree and checks
// which path each COMn then opens. A choice goes from a combo box through accept() into the
// choices in memory and the settings file, and loadPortChoices brings it back from the file. A
// QUILL_COMn variable goes before both. Tests that check the file therefore clear the memory
// first, so that a value found afterwards can only have been loaded.
class SerialPortsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApp(); }
  // The choices belong to the process, not to a dialog, and would leak into the next test. An
  // empty path means no choice, so the port has its default again.
  void TearDown() override {
    for (int port = 1; port <= quill::kPortCount; ++port) quill::setPortChoice(port, "");
  }
  // A dialog takes over its scanner, so each gets a new one. They read the same tree, which lets a
  // test change the devices under an open dialog.
  std::unique_ptr<quill::SysfsSerialScanner> scanner() const {
    return std::make_unique<quill::SysfsSerialScanner>(tree.root());
  }
  static QStringList rows(const QTreeWidget* list) {
    QStringList out;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* row = list->topLevelItem(i);
      out << row->text(0) + " | " + row->text(1) + " | " + row->text(2);
    }
    return out;
  }
  // Looks the entry up by its stored path, not by the label shown. A failed ASSERT leaves only
  // this helper: the failure is recorded and the calling test goes on.
  static void choose(QComboBox* box, const QString& path) {
    const int index = box->findData(path);
    ASSERT_GE(index, 0) << path.toStdString();
    box->setCurrentIndex(index);
  }
  // Lets the event loop run until `done` or a generous bound.
  static bool waitFor(const std::function<bool()>& done) {
    // Each round handles events for about 20 ms at most. The condition is asked once more after
    // the bound, so success in the last round still counts.
    QDeadlineTimer bound(10000);
    while (!done() && !bound.hasExpired()) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return done();
  }

  // The order matters: configHome takes its value from dir, so dir must be built first and
  // destroyed last.
  CurrentTempFolder dir{"quill-app"};
  ScopedEnv configHome{"XDG_CONFIG_HOME", dir.path()};
  FakeSerialTree tree;
};

TEST_F(SerialPortsTest, ChoicesAreKeptAndTheVariableStillWins) {
  ScopedEnv com2("QUILL_COM2", "/dev/ttyQuill");
  {
    quill::app::SerialPortsDialog dialog(scanner());
    const QString ftdi = FakeSerialTree::kFtdiById;
    // Columns are device, ports, description. COMn defaults to /dev/ttyS(n-1), so ttyS0 shows
    // COM1, while COM3's default ttyS2 is not in the tree and has no row.
    EXPECT_EQ(rows(dialog.deviceList()),
              (QStringList{ftdi + " |  | ttyUSB0, 0403:6001 FTDI FT232R USB UART, serial A1B2, driver ftdi_sio",
                           "/dev/ttyUSB1 |  | ttyUSB1, 067b:2303 Prolific, driver pl2303",
                           "/dev/ttyS0 | COM1 | ttyS0, driver serial"}));
    EXPECT_FALSE(dialog.portBox(2)->isEnabled());
    EXPECT_EQ(dialog.portBox(2)->currentText(), "/dev/ttyQuill (set by QUILL_COM2)");
    EXPECT_EQ(dialog.portBox(3)->currentText(), "Default (/dev/ttyS2)");
    EXPECT_EQ(dialog.portBox(3)->count(), 4);  // the default and the three devices
    choose(dialog.portBox(3), ftdi);
    choose(dialog.portBox(5), "/dev/ttyUSB1");
    // One device may serve two ports; its row then names both.
    choose(dialog.portBox(6), ftdi);
    EXPECT_EQ(dialog.deviceList()->topLevelItem(0)->text(1), "COM3, COM6");  // before Ok already
    dialog.accept();
  }
  EXPECT_EQ(quill::portDevicePath("COM3"), FakeSerialTree::kFtdiById);
  EXPECT_EQ(quill::portDevicePath("COM2"), "/dev/ttyQuill");
  // What the next run (or quill-list) finds in the user's settings.
  for (int port = 1; port <= quill::kPortCount; ++port) quill::setPortChoice(port, "");
  quill::loadPortChoices();
  EXPECT_EQ(quill::portDevicePath("COM3"), FakeSerialTree::kFtdiById);
  EXPECT_EQ(quill::portDevicePath("COM5"), "/dev/ttyUSB1");
  EXPECT_EQ(quill::portChoice(2), "");  // the variable's value is not stored
  EXPECT_EQ(quill::portSettingsPath(), dir.path() + "/quill-editor/quill-editor.conf");

  // Back to the default: the key goes; a device unplugged meanwhile stays chosen.
  tree.remove("dev/ttyUSB1");
  quill::app::SerialPortsDialog again(scanner());
  EXPECT_EQ(again.portBox(5)->currentText(), "/dev/ttyUSB1 (not present)");
  // Entry 0 is the default, whatever devices the list holds.
  again.portBox(3)->setCurrentIndex(0);
  again.accept();
  EXPECT_EQ(quill::portDevicePath("COM3"), "/dev/ttyS2");
  EXPECT_EQ(readFile(quill::portSettingsPath()).find("COM3"), std::string::npos);
}

// Ok on a disk that takes no more (a file size limit here, which holds for
// root too): a box says the choice was not saved, and it holds for this run.
TEST_F(SerialPortsTest, OkSaysSoWhenTheChoiceCouldNotBeSaved) {
  BoxRecorder boxes;
  {
    quill::app::SerialPortsDialog dialog(scanner());
    choose(dialog.portBox(3), "/dev/ttyUSB1");
    rlimit old{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
    // Writing past the size limit raises SIGXFSZ, which would end the process by default. Ignored,
    // it leaves the write to fail with an error the program can report.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    // Only the soft limit goes to 0. The hard limit is kept, because a process without privileges
    // could not raise it again afterwards.
    const rlimit none{0, old.rlim_max};
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &none), 0);
    // Nothing that could leave the test early stands between lowering the limit and restoring it,
    // or later tests could not write files either.
    dialog.accept();
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);
  }
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].text,
            quill::app::sentenceText(QString::fromLatin1(quill::app::kNotSavedText)
                                         .arg(QString::fromStdString(quill::portSettingsPath()))));
  EXPECT_EQ(quill::portDevicePath("COM3"), "/dev/ttyUSB1");
  // With the memory cleared, loading must give the default ttyS2, which shows that the refused
  // choice did not reach the file.
  quill::setPortChoice(3, "");
  quill::loadPortChoices();
  EXPECT_EQ(quill::portDevicePath("COM3"), "/dev/ttyS2");
}

TEST_F(SerialPortsTest, EachPortMenuEndsWithTheItemAndTheTipsFollowTheChoice) {
  TForm1 form;
  // A factory rather than a scanner, as each opening of the dialog needs its own. Set before the
  // item is triggered, so that the fake tree is listed and not the machine's devices.
  form.serialScanner = [this] { return scanner(); };
  for (const char* menu : {"File1", "UpdateFirmware1", "UpdateSlaveFirmware1"}) {
    const QList<QAction*> items = form.findChild<QMenu*>(menu)->actions();
    // Eight ports at 0 to 7, the separator at 8 and the dialog's item at 9.
    ASSERT_EQ(items.size(), 10);
    EXPECT_TRUE(items[8]->isSeparator());
    EXPECT_EQ(items[9]->text(), QStringLiteral("Serial ports…"));
  }
  // Registered before trigger(), which does not return until the dialog is closed from in here.
  whenModalShows([](QWidget* modal) {
    auto* dialog = qobject_cast<quill::app::SerialPortsDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    choose(dialog->portBox(4), FakeSerialTree::kFtdiById);
    dialog->accept();
  });
  // The choice is made through one menu's item, yet the COM4 actions of all three must show the
  // new tip.
  form.findChild<QAction*>("SerialPorts2")->trigger();
  const QString tip = QStringLiteral("COM4 is ") + FakeSerialTree::kFtdiById;
  for (const char* item : {"OnCOM41", "OnCOM42", "OnCOM43"})
    EXPECT_EQ(form.findChild<QAction*>(item)->statusTip(), tip) << item;
}

// A typed path is taken as typed, not as the list item it starts like, and
// only when it names a serial device.
TEST_F(SerialPortsTest, APathCanBeTypedAndIsCheckedOnOk) {
  // The slave end of a pseudo-terminal is a real terminal device, so the accepted case needs no
  // serial hardware. Both ends stay open until after the loop to keep the path alive.
  int master = -1, slave = -1;
  ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  const QString pty = QString::fromLocal8Bit(ttyname(slave));
  writeFile(dir.file("plain"), "");
  // Typed text and the end of the expected complaint, empty when the path is accepted. The pty has
  // to come last: its choice stays in force, and the refused cases expect COM3 to be at its
  // default.
  const std::pair<QString, QString> cases[] = {
      {QString::fromStdString(dir.file("plain")), "is not a serial device"},
      {QString::fromStdString(dir.file("absent")), "does not exist"},
      {"ttyUSB0", "is not a device path (it must start with /)"},
      {pty, ""},
  };
  for (const auto& [typed, problem] : cases) {
    SCOPED_TRACE(typed.toStdString());
    quill::app::SerialPortsDialog dialog(scanner());
    dialog.show();
    QComboBox* box = dialog.portBox(3);
    // With all the text selected the first key replaces it. Typing key by key, unlike setText,
    // gives completion the chance to interfere.
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), typed);
    EXPECT_EQ(dialog.choice(3), typed);
    BoxRecorder boxes;
    dialog.accept();
    if (problem.isEmpty()) {
      EXPECT_TRUE(boxes.boxes.empty());
      EXPECT_EQ(dialog.result(), QDialog::Accepted);
      EXPECT_EQ(QString::fromStdString(quill::portDevicePath("COM3")), typed);
    } else {
      ASSERT_EQ(boxes.boxes.size(), 1u);
      // Both values go into one arg() call, so a percent sign in the typed path is not taken for a
      // placeholder.
      EXPECT_EQ(boxes.boxes[0].text, QStringLiteral("COM3: '%1' %2.").arg(typed, problem));
      EXPECT_TRUE(dialog.isVisible());
      EXPECT_EQ(quill::portDevicePath("COM3"), "/dev/ttyS2");
    }
  }
  close(slave);
  close(master);
}

TEST_F(SerialPortsTest, PluggingAndUnpluggingUpdateTheOpenList) {
  quill::app::SerialPortsDialog dialog(scanner());
  dialog.show();
  // The blank and bar after the path keep /dev/ttyACM3 from matching a row for /dev/ttyACM30.
  auto has = [&](const QString& path) {
    for (const QString& row : rows(dialog.deviceList()))
      if (row.startsWith(path + " |")) return true;
    return false;
  };
  tree.addUsb("ttyACM3", "1-3", "2341", "0043", "Arduino", "Uno", "", "cdc_acm");
  // Nothing here asks for a refresh: the open dialog must notice the device while the event loop
  // runs.
  EXPECT_TRUE(waitFor([&] { return has("/dev/ttyACM3"); }));
  // The combo boxes must be refilled along with the list, or the new device could be seen but not
  // chosen.
  EXPECT_GE(dialog.portBox(1)->findData("/dev/ttyACM3"), 0);
  tree.remove("dev/ttyUSB1");
  EXPECT_TRUE(waitFor([&] { return !has("/dev/ttyUSB1"); }));
}

}  // namespace

}  // namespace quilltest
