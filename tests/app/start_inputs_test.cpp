// What the editor is given at start besides its working file: the serial
// trace QUILL_TRACE asks for, and the user's settings file with the COMn
// choices. Neither may cost the user a file or hold the start.
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QImage>
#include <QString>
#include <atomic>
#include <chrono>
#include <csignal>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

#include "Unit1.h"
#include "app_test_support.h"
#include "editor_application.h"
#include "port_names.h"
#include "port_settings_file.h"
#include "port_settings.h"
#include "scoped_env.h"
#include "serial_trace.h"
#include "window_text.h"

namespace quilltest {
namespace {

// The icon comes from the files installed beside the program, not from a
// look-up through the icon themes.
TEST(EditorStart, TheWindowIconIsReadFromTheFilesInstalledBesideTheProgram) {
  ensureApp();
  TempFolder prefix{"quill-icon"};
  const QString bin = QString::fromStdString(prefix / "bin");
  ASSERT_TRUE(QDir().mkpath(bin));
  EXPECT_TRUE(quill::app::installedWindowIcon(bin).isNull()) << "nothing installed";
  for (int size : {48, 128}) {
    const QString apps = QString::fromStdString(prefix.path()) +
                         QStringLiteral("/share/icons/hicolor/%1x%1/apps").arg(size);
    ASSERT_TRUE(QDir().mkpath(apps));
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::darkBlue);
    ASSERT_TRUE(image.save(apps + QStringLiteral("/org.quilleditor.QuillEditor.png")));
  }
  const QIcon icon = quill::app::installedWindowIcon(bin);
  ASSERT_FALSE(icon.isNull());
  EXPECT_EQ(icon.availableSizes(), (QList<QSize>{QSize(48, 48), QSize(128, 128)}));
}

TEST(EditorStart, ATraceThatWouldTakeTheWorkingFileIsSaidAndLeftOut) {
  ensureApp();
  CurrentTempFolder dir{"quill-app"};
  writeFile(dir / "tuning.tmp", cleanListBytes("Kept", 3));
  TForm1 form;
  const std::string workingFile = form.workingFilePath();
  ASSERT_EQ(workingFile, dir / "tuning.tmp");
  {
    ScopedEnv trace("QUILL_TRACE", workingFile);
    BoxRecorder boxes;
    quill::app::startSerialTrace(workingFile);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_EQ(boxes.boxes[0].text.toStdString(),
              "QUILL_TRACE: no serial trace is written: " + workingFile + " exists and is not a serial trace.");
    EXPECT_EQ(quill::processSerialTrace(), nullptr);
  }
  EXPECT_EQ(readFile(workingFile), cleanListBytes("Kept", 3));

  // Named before the working file exists (through a link to the folder): the
  // trace would be made, and is removed again.
  ::unlink(workingFile.c_str());
  ASSERT_EQ(::symlink(dir.path().c_str(), (dir / "same").c_str()), 0);
  {
    ScopedEnv trace("QUILL_TRACE", dir / "same/tuning.tmp");
    BoxRecorder boxes;
    quill::app::startSerialTrace(workingFile);
    ASSERT_EQ(boxes.boxes.size(), 1u);
    EXPECT_TRUE(boxes.boxes[0].text.endsWith("is also the editor's working file.")) << boxes.boxes[0].text.toStdString();
    EXPECT_EQ(quill::processSerialTrace(), nullptr);
    EXPECT_FALSE(fileExists(workingFile));
  }

  ScopedEnv trace("QUILL_TRACE", dir / "trace.txt");
  BoxRecorder boxes;
  quill::app::startSerialTrace(workingFile);
  EXPECT_NE(quill::processSerialTrace(), nullptr);
  quill::app::finishSerialTrace();
  EXPECT_TRUE(boxes.boxes.empty());
  EXPECT_EQ(readFile(dir / "trace.txt").rfind("# serial trace, started ", 0), 0u);
}

class SettingsFile : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { ensureApp(); }
  void SetUp() override { ASSERT_EQ(::mkdir((dir / "quill-editor").c_str(), 0755), 0); }
  void TearDown() override {
    for (int port = 1; port <= quill::kPortCount; ++port) quill::setPortChoice(port, "");
  }
  TempFolder dir{"quill-settings"};
  ScopedEnv config{"XDG_CONFIG_HOME", dir.path()};
  const std::string path = dir / "quill-editor/quill-editor.conf";
};

// Qt's settings class would wait on a FIFO for ever: the reader must come
// back at once. Should it not, a writer lets it go so that the test ends.
TEST_F(SettingsFile, AFifoOrAHugeFileIsNotReadAndSaidOnce) {
  ASSERT_EQ(quill::portSettingsPath(), path);
  ASSERT_EQ(::mkfifo(path.c_str(), 0644), 0);
  std::atomic<bool> done{false};
  QString warning;
  std::thread reader([&] {
    warning = quill::app::loadPortSettings();
    done = true;
  });
  const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!done && std::chrono::steady_clock::now() < until) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  const bool cameBack = done;
  if (!cameBack) ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK));
  reader.join();
  ASSERT_TRUE(cameBack) << "the settings reader waited on a FIFO";
  EXPECT_EQ(warning.toStdString(), "The settings file " + path +
                                       " is not read (Not a regular file: it is a FIFO (named pipe)); COM1 to COM8 "
                                       "open their default devices.");
  // Saving a choice leaves the FIFO alone and says why.
  const QString saved = quill::app::savePortSetting(3, "/dev/ttyUSB0");
  EXPECT_TRUE(saved.startsWith(QString::fromStdString("The settings file " + path + " is not written ("))) << saved.toStdString();
  EXPECT_EQ(quill::portDevicePath("COM3"), "/dev/ttyUSB0");
  struct stat st {};
  ASSERT_EQ(::stat(path.c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));

  ::unlink(path.c_str());
  std::ofstream(path) << "[ports]\nCOM3=/dev/ttyUSB9\n" << std::string(quill::kMaxPortSettingsBytes, ';') << "\n";
  quill::setPortChoice(3, "");
  EXPECT_EQ(quill::app::loadPortSettings().toStdString(),
            "The settings file " + path + " is not read (it is larger than 1 MiB); COM1 to COM8 open their default devices.");
  EXPECT_EQ(quill::portDevicePath("COM3"), "/dev/ttyS2");
}

// What the editor stores through Qt's settings class, quill-list's reader
// (no Qt) reads back byte for byte.
TEST_F(SettingsFile, QuillListReadsEveryPathAsTheEditorStoredIt) {
  const std::string paths[quill::kPortCount] = {
      "/dev/back\\slash",         "/dev/double\"quote",   "/dev/new\nline",      "/dev/odd,name; x=1 [y]",
      "  /dev/blanks at ends  ", "@/dev/at",             "/dev/\xC3\xA9t\xC3\xA9\ttab", "/dev/\x01" "7ctl\r\\x41",
  };
  for (int port = 1; port <= quill::kPortCount; ++port)
    EXPECT_TRUE(quill::app::savePortSetting(port, QString::fromStdString(paths[port - 1])).isEmpty());
  for (int port = 1; port <= quill::kPortCount; ++port) quill::setPortChoice(port, "");
  EXPECT_EQ(quill::loadPortChoices().english(), "");
  for (int port = 1; port <= quill::kPortCount; ++port)
    EXPECT_EQ(quill::portChoice(port), paths[port - 1]) << "COM" << port << " in\n" << readFile(path);
  // And the editor's own reader agrees.
  for (int port = 1; port <= quill::kPortCount; ++port) quill::setPortChoice(port, "");
  EXPECT_TRUE(quill::app::loadPortSettings().isEmpty());
  for (int port = 1; port <= quill::kPortCount; ++port) EXPECT_EQ(quill::portChoice(port), paths[port - 1]);
}

// Values of another type in Qt's own forms: a byte array is read as its
// bytes and anything else that is no path is warned about by its key, by
// the editor and quill-list alike.
TEST_F(SettingsFile, ValuesInQtsOtherFormsAreReadAlikeOrWarnedAbout) {
  struct Case {
    const char* value;    // as the file holds it, for COM3
    std::string device;   // what COM3 opens
    std::string warning;  // "" or what both readers say
  } cases[] = {
      {"@ByteArray(/dev/ttyUSB0)", "/dev/ttyUSB0", ""},
      {"\"@ByteArray(/dev/tty\\xe9)\"", "/dev/tty\xE9", ""},
      {"@@ByteArray(x)", "@ByteArray(x)", ""},
      {"@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\aQString)", "/dev/ttyS2", "COM3=@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\aQString)"},
      {"@Rect(0 0 10 10)", "/dev/ttyS2", "COM3=@Rect(0 0 10 10)"},
      {"/dev/ttyUSB0, /dev/ttyUSB1", "/dev/ttyS2", "COM3=/dev/ttyUSB0, /dev/ttyUSB1"},
  };
  for (const Case& c : cases) {
    std::ofstream(path) << "[ports]\nCOM3=" << c.value << "\n";
    const std::string warning =
        c.warning.empty() ? "" : "in the settings file " + path + ", " + c.warning +
                                     " is not a device path; COM3 opens its default device";
    quill::setPortChoice(3, "/dev/before");
    EXPECT_EQ(quill::loadPortChoices().english(), warning) << c.value;
    EXPECT_EQ(quill::portDevicePath("COM3"), c.device) << c.value;
    quill::setPortChoice(3, "/dev/before");
    EXPECT_EQ(quill::app::loadPortSettings(),
              warning.empty() ? QString() : quill::app::sentenceText(QString::fromStdString(warning)))
        << c.value;
    EXPECT_EQ(quill::portDevicePath("COM3"), c.device) << c.value;
  }
  // Two keys: one warning that names both.
  std::ofstream(path) << "[ports]\nCOM2=@Size(1 2)\nCOM7=@Variant(x)\n";
  EXPECT_EQ(quill::loadPortChoices().english(), "in the settings file " + path +
                                          ", COM2=@Size(1 2) and COM7=@Variant(x) are not device paths; COM2 "
                                          "and COM7 open their default devices");
}

// A write that fails (a full or read-only disk: here a file size limit,
// which holds for root too) is said; the choice still holds for this run.
TEST_F(SettingsFile, AChoiceThatCouldNotBeWrittenIsSaid) {
  std::ofstream(path) << "[ports]\nCOM1=/dev/ttyUSB7\n";
  const std::string before = readFile(path);
  rlimit old{};
  ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &old), 0);
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  const rlimit small{8, old.rlim_max};
  ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
  const QString saved = quill::app::savePortSetting(3, "/dev/ttyUSB0");
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  EXPECT_EQ(saved, quill::app::sentenceText(
                       QString::fromLatin1(quill::app::kNotSavedText).arg(QString::fromStdString(path))));
  EXPECT_EQ(quill::portDevicePath("COM3"), "/dev/ttyUSB0");
  EXPECT_EQ(readFile(path), before);
  // Written when it can be.
  EXPECT_TRUE(quill::app::savePortSetting(3, "/dev/ttyUSB0").isEmpty());
  EXPECT_NE(readFile(path).find("COM3=/dev/ttyUSB0"), std::string::npos);
}

}  // namespace
}  // namespace quilltest
