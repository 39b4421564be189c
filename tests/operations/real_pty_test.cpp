// Real time: the operations against quill-sim on a pseudo-terminal through
// the platform's serial port, quill-list's upload and flash commands, and the
// slave update handing the port to a real programmer process.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>

#include "channel_table.h"
#include "channel_upload.h"
#include "child_process.h"
#include "favourites_file.h"
#include "list_writer.h"
#include "operation_rig.h"
#include "real_time_event_host.h"
#include "sample_entries.h"
#include "serial_port_posix.h"
#include "slave_firmware_update.h"
#include "temp_folder.h"
#include "test_files.h"
#include "xmodem_padding.h"

namespace quilltest {
namespace {

using namespace quill;
using Strings = std::vector<std::string>;

const std::string kSim = std::string(QUILL_BINARY_DIR) + "/sim/quill-sim";
const std::string kList = std::string(QUILL_BINARY_DIR) + "/cli/quill-list";

// quill-sim in a fresh folder, reachable as COM1.
struct SimOnPty {
  // The order matters: the flash folder exists before the simulator starts, and readLine() blocks
  // until the simulator has printed its path, so a test never opens a port that is not there yet.
  // Options from the test come after the defaults on the command line.
  explicit SimOnPty(std::vector<std::string> options = {}) {
    mkdir(flash().c_str(), 0700);
    std::vector<std::string> argv = {kSim, "--link", tty(), "--flash", flash(), "--reboot-ms", "300",
                                     "--flashing-ms", "300"};
    argv.insert(argv.end(), options.begin(), options.end());
    sim = std::make_unique<ChildProcess>(argv);
    EXPECT_FALSE(sim->readLine().empty());  // the device path: the pty is ready
    com1.emplace("QUILL_COM1", tty());
  }
  std::string tty() const { return dir.path() + "/tty"; }
  std::string flash() const { return dir.path() + "/flash"; }
  std::string file(const std::string& name) const { return dir.path() + "/" + name; }
  // quill-list with its own current folder set to ours.
  int quillList(const std::vector<std::string>& args, std::string* errors = nullptr,
                const std::vector<std::string>& env = {}) {
    std::vector<std::string> argv = {kList};
    argv.insert(argv.end(), args.begin(), args.end());
    // The child inherits the current folder when it starts, so this must stand before it. The
    // guard lives until the return, which covers the whole run.
    InFolder in(dir.path());
    ChildProcess run(argv, env);
    int status = run.wait();
    if (errors) *errors = run.errors();
    return status;
  }

  // Members are destroyed in reverse order: the COM1 setting goes first, then the simulator, and
  // last the folder that holds its link and its flash files.
  TempFolder dir;
  std::unique_ptr<ChildProcess> sim;
  std::optional<ScopedEnv> com1;
};

// The smallest list quill-list sends without --force: one entry in use.
std::string OneEntryList() {
  ChannelTable table;
  for (int column = 0; column < kColumnCount; ++column) table.setText(0, column, kSampleEntry[column]);
  return serializeList(table);
}

TEST(RealPty, UploadPutsBothFilesIntoTheFlashFolder) {
  SimOnPty pty;
  InFolder in(pty.dir.path());
  ChannelTable table;
  // Each memory gets its own name and frequency, from 10701 upwards, so the table has no two
  // alike.
  for (int m = 0; m < kEntryCount; ++m) {
    table.setText(m, ColName, "Channel " + std::to_string(m));
    table.setText(m, ColFreq, std::to_string(10701 + m));
  }
  writeFile("tuning.tmp", serializeList(table));

  RealTimeEventHost host;
  RecordingUi ui;
  SerialLink link(host, ui);
  link.OpenPort("COM1");
  UploadReport report = SendChannelList(link, ui, pty.file("tuning.tmp"));
  EXPECT_TRUE(report.ok) << report.problem;
  // XMODEM sends whole blocks and carries no file length, so the stored file is compared with the
  // list as xmodemStored() gives it, not with the bare text.
  EXPECT_EQ(readFileBytes(pty.flash() + "/tuning.csv"), xmodemStored(readFile("tuning.tmp")));
  EXPECT_EQ(readFileBytes(pty.flash() + "/favourites.csv"), xmodemStored(favouritesText(300)));
  EXPECT_TRUE(ui.messages().empty());
  // Nothing here closes the link, so SendChannelList() must have done it.
  EXPECT_FALSE(link.isOpen());
}

TEST(RealPty, CommandLineFlashSendsTheImageUnchanged) {
  // This comes to 9485 bytes. The simulator is told the same number, and the confirmation checked
  // at the end must quote it.
  const size_t size = 2 * 4734 + 17;
  SimOnPty pty({"--loader", "--image-size", std::to_string(size)});
  std::string image(size, '\0');
  // As 31 is odd, 256 bytes in a row take each byte value once: 7, 38, 69 and so on, with 255 at
  // index 8 and 30 at index 9 after the wrap. Zeros and control characters are thus in the image,
  // and a lost or swapped block would show.
  for (size_t i = 0; i < size; ++i) image[i] = static_cast<char>(i * 31 + 7);
  const std::string path = pty.file("main firmware v2.bin");
  writeFile(path, image);
  std::string errors;
  EXPECT_EQ(pty.quillList({"flash", "--yes", "COM1", path}, &errors), 0) << errors;
  // Compared with the bare image, unlike the lists: the firmware must arrive without padding at
  // its end.
  EXPECT_EQ(readFile(pty.flash() + "/firmware.bin"), image);
  // The tool's own instructions, not the window's.
  EXPECT_NE(errors.find("Before the main firmware update:\n  1. Remove one battery from the meter.\n"
                        "  2. Connect the charger once the update has started (after Enter, or at once\n"
                        "     with --yes); the meter's loader then takes the image.\n"
                        "The update takes 7 to 10 minutes. Leave the cable and the meter alone until\n"
                        "it ends."),
            std::string::npos)
      << errors;
  for (const char* windowText : {"closed this window", "Select"})
    EXPECT_EQ(errors.find(windowText), std::string::npos) << errors;
  // The device comes first; the confirmation names the image, its size and the port.
  EXPECT_EQ(errors.rfind("quill-list: flash: using COM1 (" + pty.tty() + ")\n", 0), 0u) << errors;
  EXPECT_NE(errors.find("it ends.\nImage: " + path + " (9485 bytes), on COM1 (" + pty.tty() + ").\n"),
            std::string::npos)
      << errors;
}

// The list goes as it was checked; the favourites are made in a temporary
// folder that goes afterwards; the message names where both went.
TEST(RealPty, CommandLineUploadSaysWhereTheListWentAndLeavesNoFiles) {
  SimOnPty pty;
  const std::string list = pty.file("my list.lst");
  writeFile(list, OneEntryList());
  // TMPDIR is pointed at a folder of the test's own, so that anything the command leaves behind
  // can be noticed.
  mkdir(pty.file("tmp").c_str(), 0700);
  std::string errors;
  // The port is given in small letters here, yet the messages must name it COM1.
  EXPECT_EQ(pty.quillList({"upload", "com1", list}, &errors, {"TMPDIR=" + pty.file("tmp")}), 0) << errors;
  EXPECT_EQ(readFileBytes(pty.flash() + "/tuning.csv"), xmodemStored(OneEntryList()));
  // One favourite, because the list has one entry in use; the full table of the first test gives
  // 300.
  EXPECT_EQ(readFileBytes(pty.flash() + "/favourites.csv"), xmodemStored(favouritesText(1)));
  EXPECT_NE(errors.find("as /flash/tuning.csv, the favourites as /flash/favourites.csv"), std::string::npos)
      << errors;
  EXPECT_EQ(errors.rfind("quill-list: upload: using COM1 (" + pty.tty() + ")\n", 0), 0u) << errors;
  EXPECT_FALSE(fileExists(pty.file("favourites.lst")));
  // rmdir() removes empty folders only, so its success proves that the command cleared away what
  // it had made in there.
  EXPECT_EQ(rmdir(pty.file("tmp").c_str()), 0) << "the temporary folder was left";
}

// A file that is no list, or a list with findings (here a duplicate), is
// refused before the meter is touched, as the editor asks before it sends;
// --force sends it.
TEST(RealPty, CommandLineUploadRefusesWhatIsNoListOrHasFindings) {
  // Memories 0 and 1 get the same sample entry, so the second one clashes with the first in its
  // frequency.
  ChannelTable duplicate;
  for (int m : {0, 1})
    for (int column = 0; column < kColumnCount; ++column) duplicate.setText(m, column, kSampleEntry[column]);
  struct Case {
    const char* name;
    std::string bytes;
    std::string finding;
  };
  const Case cases[] = {
      {"table.txt", "Sample list\r\n\r\nName   Freq\r\n", "list: no \"VERSION\" header: this is not a channel list"},
      {"twice.lst", serializeList(duplicate), "memory 1, Freq: same frequency"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new simulator for each case starts with an empty flash folder; otherwise the files sent by
    // the --force run of the first case would spoil the checks of the second.
    SimOnPty pty;
    const std::string file = pty.file(c.name);
    writeFile(file, c.bytes);
    std::string errors;
    EXPECT_EQ(pty.quillList({"upload", "COM1", file}, &errors), 1);
    EXPECT_NE(errors.find("quill-list: upload: " + file + ": " + c.finding), std::string::npos) << errors;
    EXPECT_NE(errors.find(file + " is not sent (--force sends it anyway)"), std::string::npos) << errors;
    // These two checks must come before the --force run, which does put the list on the meter.
    EXPECT_FALSE(fileExists(pty.flash() + "/tuning.csv"));
    EXPECT_FALSE(fileExists(pty.flash() + "/favourites.csv"));
    EXPECT_EQ(pty.quillList({"upload", "--force", "COM1", file}, &errors), 0) << errors;
    // --force sends the bytes of the file as they are, even for table.txt, which could not be read
    // as a list.
    EXPECT_EQ(readFileBytes(pty.flash() + "/tuning.csv"), xmodemStored(c.bytes));
  }
}

TEST(RealPty, CommandLineFailuresExitNonZeroWithAClearMessage) {
  SimOnPty pty({"--silent"});
  const std::string list = pty.file("my list.lst");
  writeFile(list, OneEntryList());
  writeFile(pty.file("fw.bin"), "image");
  // The exit status tells the kinds of failure apart: 1 when the port, the meter or the
  // confirmation fails, 2 when a file cannot be read, 64 for wrong usage.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    int status;
    std::string says;
  };
  const Case cases[] = {
      {"no meter answers", {"upload", "COM1", list}, 1, "quill-list: upload to COM1 failed: no contact with the instrument"},
      {"no such port", {"upload", pty.file("nothing"), list}, 1,
       "quill-list: upload: cannot open " + pty.file("nothing") + ": There is no device " + pty.file("nothing") + "."},
      {"list cannot be read", {"upload", "COM1", pty.file("missing.lst")}, 2, "missing.lst"},
      {"nobody confirms without --yes", {"flash", "COM1", pty.file("fw.bin")}, 1, "failed: cancelled"},
      {"usage", {"flash", "COM1"}, 64, "quill-list: flash: missing IMAGE\nusage:"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string errors;
    EXPECT_EQ(pty.quillList(c.args, &errors), c.status);
    EXPECT_NE(errors.find(c.says), std::string::npos) << errors;
  }
  // The cases share one simulator, so this one check after the loop covers both flash commands.
  EXPECT_FALSE(fileExists(pty.flash() + "/firmware.bin"));
}

// Ctrl-C after the transfers: the upload ends at once, the port is closed,
// the meter is not restarted.
TEST(RealPty, CtrlCCancelsACommandLineUpload) {
  // A sync of 600000 ms, ten minutes, keeps the command waiting after its transfers, which leaves
  // ample time for the signal to arrive. --verbose is there for the simulator's log, which is
  // searched at the end.
  SimOnPty pty({"--sync-ms", "600000", "--verbose"});
  const std::string list = pty.file("my list.lst");
  writeFile(list, OneEntryList());
  std::unique_ptr<ChildProcess> upload;
  {
    // The guard is needed only while the child starts; the child keeps the folder after the test
    // has gone back to its own.
    InFolder in(pty.dir.path());
    // Started directly, because quillList() waits for the command to end and would leave no moment
    // to send the signal.
    upload = std::make_unique<ChildProcess>(std::vector<std::string>{kList, "upload", "COM1", list});
  }
  // Both files are on the meter before it is told to sync.
  for (int i = 0; i < 2000 && !fileExists(pty.flash() + "/favourites.csv"); ++i) usleep(10000);
  // The loop gives up after 20 seconds (2000 times 10 ms); a stuck transfer then fails here and no
  // signal is sent.
  ASSERT_TRUE(fileExists(pty.flash() + "/favourites.csv"));
  upload->signal(SIGINT);
  EXPECT_EQ(upload->wait(), 1);
  EXPECT_NE(upload->errors().find("quill-list: upload to COM1 failed: cancelled"), std::string::npos)
      << upload->errors();
  // The simulator is ended and waited for before its log is read, so a reboot command logged late
  // could not be missed.
  pty.sim->signal(SIGTERM);
  pty.sim->wait();
  EXPECT_EQ(pty.sim->errors().find("command: reboot"), std::string::npos) << pty.sim->errors();
}

// Swapped arguments: the list named as the port is refused, never written.
TEST(RealPty, AListNamedAsThePortIsLeftAlone) {
  TempFolder dir;
  InFolder in(dir.path());
  const std::string list = OneEntryList();
  writeFile("mylist.lst", list);
  writeFile("good.lst", list);
  ChildProcess run({kList, "upload", "mylist.lst", "good.lst"});
  // 64 is the status for wrong usage: the arguments are at fault, not a port that failed to open.
  EXPECT_EQ(run.wait(), 64);
  EXPECT_EQ(run.errors().rfind("quill-list: upload: 'mylist.lst' is not a serial device\n", 0), 0u)
      << run.errors();
  // The whole content is compared, so a single byte written to the supposed port would show.
  EXPECT_EQ(readFile("mylist.lst"), list);
  EXPECT_FALSE(fileExists("favourites.lst"));
}

// No temporary folder for the favourites, an image that cannot be read:
// a file problem, exit status 2, before the meter is touched.
TEST(RealPty, FileProblemsOfUploadAndFlashExitTwo) {
  SimOnPty pty({"--loader"});
  InFolder in(pty.dir.path());
  writeFile("my list.lst", OneEntryList());
  // Asserted, since without the FIFO the flash below would exit with 2 for a missing file and
  // prove something else.
  ASSERT_EQ(mkfifo("fifo.bin", 0644), 0);
  writeFile("empty.bin", "");
  std::string errors;
  // TMPDIR names a folder that does not exist, so the favourites have no place to be made.
  EXPECT_EQ(pty.quillList({"upload", "COM1", "my list.lst"}, &errors, {"TMPDIR=" + pty.file("absent")}), 2);
  EXPECT_NE(errors.find("quill-list: temporary folder: No such file or directory"), std::string::npos) << errors;
  // errors is replaced by each run, so every message is checked before the next command starts.
  EXPECT_EQ(pty.quillList({"flash", "--yes", "COM1", "fifo.bin"}, &errors), 2);
  EXPECT_NE(errors.find("Not a regular file: it is a FIFO (named pipe)."), std::string::npos) << errors;
  EXPECT_EQ(pty.quillList({"flash", "--yes", "COM1", "empty.bin"}, &errors), 2);
  EXPECT_NE(errors.find("empty.bin: the image is empty; nothing was sent"), std::string::npos) << errors;
  EXPECT_FALSE(fileExists(pty.flash() + "/firmware.bin"));
}

// The slave update must not take the port back while the programmer still
// has it, even when the programmer takes no flock (only an open descriptor,
// or only a UUCP lock file).
TEST(RealPty, SlaveUpdateWaitsForAProgrammerThatTakesNoFlock) {
  for (const char* lockMode : {"none", "uucp"}) {
    SCOPED_TRACE(lockMode);
    SimOnPty pty;
    InFolder in(pty.dir.path());
    const std::string locks = pty.file("locks");
    mkdir(locks.c_str(), 0700);
    // The end-of-file record of Intel HEX alone: the smallest image that is not empty.
    writeFile("slave.hex", ":00000001FF\n");
    ScopedEnv path("PATH", std::string(QUILL_STAND_IN_DIR) + ":" + std::getenv("PATH"));
    ScopedEnv lock("QUILL_STAND_IN_LOCK", lockMode);
    ScopedEnv lockDir("QUILL_STAND_IN_LOCK_DIR", locks);
    ScopedEnv hold("QUILL_STAND_IN_HOLD_MS", "3500");
    ScopedEnv stay("QUILL_STAND_IN_STAY", "1");

    RealTimeEventHost host;
    RecordingUi ui;
    SerialLink link(host, ui, [&] { return std::make_unique<PosixSerialPort>(std::vector<std::string>{locks}); });
    ui.fileToChoose = pty.file("slave.hex");
    std::string resultWhenChecked;
    // The file is read at the moment the Check message appears. By then "released" must be in it;
    // reading it after the update would not show which came first.
    ui.onCall = [&](const std::string& line) {
      if (line.rfind("message Check|", 0) == 0) resultWhenChecked = readFile("stand-in-result.txt");
    };
    link.OpenPort("COM1");
    FirmwareReport report = UpdateSlaveFirmware(link, ui);

    EXPECT_TRUE(report.ok) << report.problem;
    EXPECT_NE(resultWhenChecked.find("held\nreleased\n"), std::string::npos) << resultWhenChecked;
    EXPECT_FALSE(link.isOpen());
  }
}

// This is the full line as onCall receives it, with the leading "message " that the later
// comparison cuts off.
const char* const kCheck =
    "message Check|Please check the result.\r\nDisregard the warnings.\r\nCheck the last row, it should "
    "state:\r\nWRITE OK  at XX:XX,   time:X.XXX sec";
const char* const kRestart =
    "message Restart|Please remove power from instrument, wait a few seconds\r\nand then insert it "
    "again to restart.";

// The slave update with the stand-in programmer as a real child process on
// PATH, the meter simulated behind a lock file.
TEST(SlaveFirmware, StandInProgrammerGetsThePortAndTheImageAndIsEnded) {
  CurrentTempFolder dir{"quill-ops"};
  const std::string lockFile = dir.path() + "/ttyMeter";
  // Blanks, quotes, a semicolon and a command substitution: the name survives only if it is handed
  // over as one argument and no shell reads it.
  const std::string image = dir.path() + "/new firmware; $(rm -rf x) & 'v2'.hex";
  writeFile(image, ":10000000FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF00\n:00000001FF\n");
  // The settings start with another port. The update must change COMport to COM3, add COMdevice
  // and leave the other lines as they are.
  writeFile("tinybld.ini", "[Options]\nlanguage=en\n\n[PIC]\nCOMport=COM9\nbaud=115200\n");
  ScopedEnv path("PATH", std::string(QUILL_STAND_IN_DIR) + ":" + std::getenv("PATH"));
  ScopedEnv device("QUILL_COM3", lockFile);
  ScopedEnv stay("QUILL_STAND_IN_STAY", "1");
  ScopedEnv hold("QUILL_STAND_IN_HOLD_MS", "2500");

  RealTimeEventHost host;
  RecordingUi ui;
  SimulatedMeter meter(host, sim::MeterOptions{});
  meter.lockFile = lockFile;
  SerialLink link(host, ui, [&] { return meter.makePort(); });
  ui.fileToChoose = image;
  std::string resultWhenChecked;
  ui.onCall = [&](const std::string& line) {
    if (line == kCheck) resultWhenChecked = readFile("stand-in-result.txt");
  };

  link.OpenPort("COM3");
  FirmwareReport report = UpdateSlaveFirmware(link, ui);
  EXPECT_TRUE(report.ok) << report.problem;

  // args=1 shows that the odd name arrived in one piece. The 56 bytes are the two image lines with
  // their line ends, 44 and 12.
  const std::string seen = "args=1\nimage=" + image + "\nimage-bytes=56\nport=COM3\ndevice=" + lockFile +
                           "\nheld\nreleased\n";
  EXPECT_EQ(resultWhenChecked, seen);  // the port came back only once the programmer let go
  // "terminated" is missing when the Check message appears and present afterwards, so the
  // programmer is ended after the user has seen its result, not before.
  EXPECT_EQ(readFile("stand-in-result.txt"), seen + "terminated\n");
  EXPECT_EQ(readFile("tinybld.ini"),
            "[Options]\nlanguage=en\n\n[PIC]\nCOMport=COM3\nbaud=115200\nCOMdevice=" + lockFile + "\n");
  EXPECT_EQ(ui.statuses, (Strings{"Select file to program...", "Contacting Instrument.",
                                    "Starting external programmer.", "Restarting instrument.", ""}));
  // substr(8) drops the eight characters of "message ", as callsStartingWith() returns the lines
  // without the prefix.
  EXPECT_EQ(ui.callsStartingWith("message "), (Strings{std::string(kCheck).substr(8), std::string(kRestart).substr(8)}));
  EXPECT_EQ(ui.foregroundCaptions, (Strings{"Check", "Restart"}));
  EXPECT_EQ(ui.outcomes,
            Strings{"Slave firmware update on COM3 finished; the meter restarts once its power is restored."});
  // Opened once by OpenPort() and once more after the programmer had released the port.
  EXPECT_EQ(meter.opens, 2);
  EXPECT_TRUE(ui.enabled);
  EXPECT_FALSE(link.isOpen());
  EXPECT_TRUE(noChildrenLeft());
}

}  // namespace
}  // namespace quilltest
