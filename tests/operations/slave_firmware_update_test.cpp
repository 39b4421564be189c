/*
 * Drives UpdateSlaveFirmware() through the ways it can end early and checks how far each run got.
 * The Slave rig opens the port, runs the update with its own programmer setting, and then compares
 * the recorded messages and the bytes the meter received. Those bytes are the main evidence:
 * problems found beforehand leave them empty, later ones show which commands had gone out. Every
 * run must also end with the window enabled, the progress closed, the link closed and no child
 * left, which expectCleanEnd() checks.
 */
#include "slave_firmware_update.h"

#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>

#include "child_process.h"
#include "operation_rig.h"
#include "temp_folder.h"
#include "test_files.h"

namespace quilltest {
namespace {

using namespace quill;
using Strings = std::vector<std::string>;

const char* const kConfirm =
    "ask INFO|1. Remove one battery from velmora quill.\n2. Connect the charger.\n3. Wait until the "
    "instrument has started.\n4. Then press OK.\n\nThis operation will take less then 1 minute. \n"
    "Please don't use the computer when this is in progress.";
struct Slave : OperationRig {
  Slave(const sim::MeterOptions& options = {}) : OperationRig(options) {
    // A usable image is chosen by default, so a test changes only the part it wants to fail.
    writeFile(file("slave.hex"), ":00000001FF\n");
    ui.fileToChoose = file("slave.hex");
  }
  FirmwareReport run(const std::string& port = "COM1") {
    link.OpenPort(port);
    return UpdateSlaveFirmware(link, ui, programmer);
  }
  // The status is empty after most endings; a programmer that is not found leaves its failure text
  // standing, so that test passes it in.
  void expectCleanEnd(const std::string& status = "") {
    EXPECT_EQ(ui.status, status);
    EXPECT_TRUE(ui.enabled);
    EXPECT_FALSE(ui.progressOpen);
    EXPECT_FALSE(link.isOpen());
    EXPECT_TRUE(noChildrenLeft());
  }
  // Found, but never started by the runs that use it.
  SlaveProgrammer programmer{std::string(QUILL_STAND_IN_DIR) + "/tinybldWin.exe", "tinybld.ini"};
};

// A missing programmer is found out before the meter is asked for anything.
TEST(SlaveFirmware, ProgrammerNotFoundLeavesTheMeterUntouched) {
  // Written with small letters, a comment and CRLF line ends, so that even a harmless rewrite of
  // the file would be noticed.
  const std::string settings = "; programmer settings\r\n[pic]\r\ncomport=COM1\r\n";
  struct Case {
    const char* command;
    const char* message;
  };
  // A bare name is searched on PATH and the message says so; a name with a folder is looked up as
  // given, and its message does not mention PATH.
  const Case cases[] = {
      {"quill-no-such-programmer.exe", "ERROR|The outside programmer 'quill-no-such-programmer.exe' was not found on PATH."},
      {"not-executable.exe", "ERROR|The outside programmer 'not-executable.exe' was not found on PATH."},
      {"/no/such/folder/tinybldWin.exe", "ERROR|The outside programmer '/no/such/folder/tinybldWin.exe' was not found."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    Slave s;
    writeFile("tinybld.ini", settings);
    writeFile("not-executable.exe", "#!/bin/sh\n");  // on PATH below, but not executable
    ScopedEnv path("PATH", s.dir.path() + ":" + std::getenv("PATH"));
    s.programmer.command = c.command;
    EXPECT_FALSE(s.run("COM4").ok);
    EXPECT_EQ(s.ui.messages(), Strings{c.message});
    EXPECT_TRUE(s.ui.callsStartingWith("choose ").empty());
    EXPECT_TRUE(s.ui.callsStartingWith("ask ").empty());
    EXPECT_TRUE(s.meter.written.empty());
    EXPECT_EQ(readFile("tinybld.ini"), settings);
    s.expectCleanEnd("Failed starting external programmer.");
  }
}

TEST(SlaveFirmware, EarlyEndsLeaveTheWindowEnabledAndThePortClosed) {
  struct Case {
    const char* name;
    bool silentMeter;
    bool readableImage;
    bool writableSettings;
    Strings messages;
    // What the meter received shows how far the run came: nothing for an unreadable image, the
    // first command when no answer comes, and all three commands before the settings file turns
    // out not to be writable.
    std::string sent;
  };
  const Case cases[] = {
      {"no contact", true, true, true, {"ERROR|No contact with instrument."}, "+++TERMX\r"},
      {"unreadable image", false, false, true, {}, ""},  // message: filled in below
      {"settings file cannot be written", false, true, false,
       {"ERROR|Can't write the settings file 'tinybld.ini': Is a directory."}, "+++TERMX\rexit\r+++AUX\r"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    sim::MeterOptions options;
    options.silent = c.silentMeter;
    Slave s(options);
    Strings messages = c.messages;
    // The path includes the rig's temporary folder, which exists only from here on, so the message
    // cannot stand in the table.
    if (!c.readableImage) {
      s.ui.fileToChoose = s.file("no such.hex");
      messages = {"ERROR|Can't open the firmware file '" + s.file("no such.hex") +
                  "': No such file or directory."};
    }
    if (!c.writableSettings) {
      // A folder under the settings file's name makes the write fail for any user, while
      // permission bits would not stop root.
      ASSERT_EQ(mkdir("tinybld.ini", 0700), 0);
    }
    EXPECT_FALSE(s.run().ok);
    EXPECT_EQ(s.ui.messages(), messages);
    EXPECT_EQ(std::string(s.meter.written.begin(), s.meter.written.end()), c.sent);
    s.expectCleanEnd();
  }
}

// A missing or empty image is refused before the meter or the programmer is
// involved, as a problem with a file.
TEST(SlaveFirmware, AnImageThatCannotBeFlashedIsRefusedBeforeTheMeterIsTouched) {
  struct Case {
    const char* name;
    bool exists;
    std::string says;
    std::string problem;
  };
  const Case cases[] = {
      {"missing", false, "': No such file or directory.", ": No such file or directory"},
      {"empty", true, "' is empty. Nothing was sent to the instrument.", " is empty"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Slave s;
    const std::string path = s.file("chosen.hex");
    if (c.exists) writeFile(path, "");
    s.ui.fileToChoose = path;
    const FirmwareReport report = s.run();
    EXPECT_FALSE(report.ok);
    EXPECT_TRUE(report.fileProblem);
    const std::string shown = c.exists ? "The firmware file '" : "Can't open the firmware file '";
    // The window's text and report.problem are worded separately: for a missing file the first
    // says "Can't open the firmware file 'PATH'" and the second "cannot open PATH", each followed
    // by the reason.
    EXPECT_EQ(s.ui.messages(), Strings{"ERROR|" + shown + path + c.says});
    EXPECT_EQ(report.problem, (c.exists ? path : "cannot open " + path) + c.problem);
    EXPECT_TRUE(s.meter.written.empty());
    s.expectCleanEnd();
  }
}

// The programmer never lets go of the port: Cancel, or the 10-minute bound.
TEST(SlaveFirmware, WaitForThePortCanBeAbandoned) {
  for (bool userCancels : {true, false}) {
    SCOPED_TRACE(userCancels ? "cancelled" : "given up");
    Slave s;
    s.meter.lockFile = s.file("port.lock");
    s.programmer.command = std::string(QUILL_STAND_IN_DIR) + "/tinybldWin.exe";
    ScopedEnv stay("QUILL_STAND_IN_STAY", "1");
    int holder = -1;  // the port as the programmer holds it
    s.ui.onCall = [&](const std::string& line) {
      if (line == "status Starting external programmer.") {
        // A flock belongs to the open file, not to the process, so this lock keeps the simulated
        // port out although both live in this test. It is taken when the programmer is about to
        // start, because the update's own port has let go by then; LOCK_NB turns a lock still held
        // into a failure instead of a hang.
        holder = open(s.meter.lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
        ASSERT_EQ(flock(holder, LOCK_EX | LOCK_NB), 0);
      }
      // Cancel comes 30 seconds into the wait on the host's clock. The other run never sets it, so
      // the 10-minute bound has to end the wait.
      if (userCancels && line.rfind("progress 0|", 0) == 0)
        s.host.scheduleAfter(30000, [&] { s.ui.cancel = true; });
    };
    FirmwareReport report = s.run();
    // Closing gives up the lock, so it must wait until the update has returned.
    close(holder);
    EXPECT_FALSE(report.ok);
    EXPECT_EQ(s.ui.messages(), userCancels ? Strings{}
                                           : Strings{"ERROR|The programmer did not release the port 'COM1' within 10 minutes."});
    // Still one: the port was never opened again after it was handed over.
    EXPECT_EQ(s.meter.opens, 1);
    const std::string state =
        " after the meter's line was passed through to the slave's bootloader; restart the meter by removing its power.";
    EXPECT_EQ(s.ui.outcomes, Strings{(userCancels ? "Cancelled" : "The slave firmware update on COM1 failed") + state});
    s.expectCleanEnd();
  }
}

}  // namespace
}  // namespace quilltest
