// The port items of the main window, end to end in real time against
// quill-sim on a pseudo-terminal: the upload and the main firmware update as a
// user starts them from the menus.
#include <sys/stat.h>

#include <csignal>

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QProgressDialog>
#include <QStatusBar>
#include <QTimer>
#include <gtest/gtest.h>

#include "Unit1.h"
#include "app_test_support.h"
#include "child_process.h"
#include "serial_link.h"
#include "xmodem_padding.h"

namespace quilltest {

namespace {

const std::string kSim = std::string(QUILL_BINARY_DIR) + "/sim/quill-sim";

// quill-sim reachable as COM1, its /flash a folder of the scratch dir.
struct SimAsCom1 {
  SimAsCom1(const CurrentTempFolder& dir, std::vector<std::string> options) : dir(dir) {
    mkdir(flash().c_str(), 0700);
    std::vector<std::string> argv = {kSim,          "--link",    dir.file("tty"), "--flash", flash(),
                                     "--reboot-ms", "300",       "--flashing-ms", "300"};
    argv.insert(argv.end(), options.begin(), options.end());
    sim = std::make_unique<ChildProcess>(argv);
    EXPECT_FALSE(sim->readLine().empty());  // the pty is ready
    com1.emplace("QUILL_COM1", dir.file("tty"));
  }
  std::string flash() const { return dir.file("flash"); }

  const CurrentTempFolder& dir;
  std::unique_ptr<ChildProcess> sim;
  std::optional<ScopedEnv> com1;
};

class PortItemsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApp(); }
  CurrentTempFolder dir{"quill-app"};
};

TEST_F(PortItemsTest, SendChannelListPutsTheWorkingFileAndFavouritesOnTheMeter) {
  const std::string list = cleanListBytes("Desk", 3);  // sent with no question
  writeFile(dir.file("tuning.tmp"), list);
  SimAsCom1 sim(dir, {});
  TForm1 form;
  form.show();
  BoxRecorder boxes;
  // While it runs: the main window stays enabled, the progress window names the step and the bytes.
  bool alwaysEnabled = true;
  QStringList labels;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    alwaysEnabled = alwaysEnabled && form.isEnabled();
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && progress->isVisible())
        if (labels.isEmpty() || labels.back() != progress->labelText()) labels << progress->labelText();
  });
  watch.start(5);
  form.findChild<QAction*>("OnCOM11")->trigger();
  watch.stop();

  for (const auto& box : boxes.boxes) ADD_FAILURE() << box.text.toStdString();
  EXPECT_TRUE(alwaysEnabled);
  const QString size = QString::number(list.size());
  EXPECT_TRUE(labels.contains("Sending channel list. " + size + " of " + size + " bytes (100%)")) << labels.join(" / ").toStdString();
  EXPECT_TRUE(labels.contains("Restarting instrument.")) << labels.join(" / ").toStdString();
  EXPECT_EQ(readFileBytes(sim.flash() + "/tuning.csv"), xmodemStored(list));
  EXPECT_EQ(readFileBytes(sim.flash() + "/favourites.csv"), xmodemStored("\"Fav\";3;0;1;2;"));
  EXPECT_EQ(readFile(dir.file("favourites.lst")), "\"Fav\";3;0;1;2;");
  EXPECT_FALSE(form.link().isOpen());
  EXPECT_TRUE(form.statusLine().isEmpty());
  EXPECT_EQ(form.statusBar()->currentMessage(),
            "Channel list sent to the meter on COM1 (3 entries); the meter restarts.");
}

TEST_F(PortItemsTest, CancelInTheProgressWindowEndsTheUpload) {
  writeFile(dir.file("tuning.tmp"), cleanListBytes("", 1));
  SimAsCom1 sim(dir, {"--sync-ms", "600000", "--verbose"});
  TForm1 form;
  form.show();
  BoxRecorder boxes;
  // Cancel once both files are on the meter: it is never restarted. The
  // editor hears of the favourites' end a moment after the meter wrote them
  // (the receiver's last ACK, the silence after it); by 3 s it waits for sync.
  QTimer watch;
  QElapsedTimer sinceStored;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!fileExists(sim.flash() + "/favourites.csv")) return;
    if (!sinceStored.isValid()) sinceStored.start();
    if (sinceStored.elapsed() < 3000) return;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* progress = qobject_cast<QProgressDialog*>(w); progress && progress->isVisible()) progress->cancel();
  });
  watch.start(10);
  form.findChild<QAction*>("OnCOM11")->trigger();
  watch.stop();

  // The ending stays until it is read: a box, not the status bar.
  ASSERT_EQ(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].caption, "INFO");
  EXPECT_EQ(boxes.boxes[0].text,
            "Cancelled after the channel list and the favourites list were stored; the restart was not sent.");
  EXPECT_FALSE(form.link().isOpen());
  EXPECT_TRUE(form.statusLine().isEmpty());
  EXPECT_TRUE(form.statusBar()->currentMessage().isEmpty());
  sim.sim->signal(SIGTERM);
  sim.sim->wait();
  EXPECT_EQ(sim.sim->errors().find("command: reboot"), std::string::npos) << sim.sim->errors();
}

TEST_F(PortItemsTest, MainFirmwareUpdateStreamsTheChosenImageWithAProgressWindow) {
  const size_t size = 2 * 4734 + 100;
  SimAsCom1 sim(dir, {"--loader", "--flash-repeat-ms", "200", "--image-size", std::to_string(size)});
  std::string image(size, '\0');
  for (size_t i = 0; i < size; ++i) image[i] = static_cast<char>(i * 13 + 5);
  writeFile(dir.file("new firmware.bin"), image);

  TForm1 form;
  form.show();
  BoxRecorder boxes;  // OK to the instructions
  QString title;
  whenModalShows([&](QWidget* modal) {
    auto* dialog = qobject_cast<QFileDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    dialog->findChild<QLineEdit*>("fileNameEdit")->setText(QString::fromStdString(dir.file("new firmware.bin")));
    static_cast<QDialog*>(dialog)->accept();
  });
  // While the image streams: the window is disabled and the progress window moves.
  bool sawDisabled = false;
  int bestValue = -1;
  QTimer watch;
  QObject::connect(&watch, &QTimer::timeout, [&] {
    if (!form.isEnabled()) sawDisabled = true;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* progress = qobject_cast<QProgressDialog*>(w)) bestValue = std::max(bestValue, progress->value());
  });
  watch.start(20);
  form.findChild<QAction*>("OnCOM12")->trigger();
  watch.stop();

  EXPECT_EQ(title, "Open main firmware.");
  ASSERT_GE(boxes.boxes.size(), 1u);
  EXPECT_EQ(boxes.boxes[0].caption, "INFO");
  // The instructions, then which image goes where.
  EXPECT_TRUE(boxes.boxes[0].text.startsWith("1. Remove one battery from velmora quill.\n"));
  EXPECT_TRUE(boxes.boxes[0].text.endsWith(QString::fromStdString("\n\nImage: " + dir.file("new firmware.bin") + " (" +
                                                                   std::to_string(size) + " bytes), on COM1 (" +
                                                                   dir.file("tty") + ").")))
      << boxes.boxes[0].text.toStdString();
  for (size_t i = 1; i < boxes.boxes.size(); ++i) ADD_FAILURE() << boxes.boxes[i].text.toStdString();
  EXPECT_EQ(readFile(sim.flash() + "/firmware.bin"), image);
  EXPECT_TRUE(sawDisabled);
  EXPECT_GT(bestValue, 0);
  EXPECT_TRUE(form.isEnabled());
  EXPECT_FALSE(form.link().isOpen());
  EXPECT_TRUE(form.statusLine().isEmpty());
  EXPECT_EQ(form.statusBar()->currentMessage(),
            "Main firmware sent to the meter on COM1 (" + QString::number(size) + " bytes); the meter runs the new firmware.");
}

}  // namespace

}  // namespace quilltest
