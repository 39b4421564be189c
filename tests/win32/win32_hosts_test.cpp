// The Windows forms behind the link: port names, the port's refusals, the
// link woken by input on a real line, the real-time host and the programmer
// start.
#include <windows.h>

#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "file_io.h"
#include "ini_settings.h"
#include "port_names.h"
#include "programmer_process.h"
#include "real_time_event_host.h"
#include "recording_ui.h"
#include "scoped_env.h"
#include "serial_link.h"
#include "serial_port.h"
#include "table_test_support.h"
#include "win32_text.h"

namespace quilltest {
namespace {

using namespace quill;

TEST(WindowsPortNames, ComNamesAreTheSystemsOwnUnlessMapped) {
  struct Case {
    const char* name;
    const char* mapped;  // QUILL_<name>, or null for none
    const char* device;
  };
  // With QUILL_COM7 set to COM3, COM7 becomes COM3; an empty mapping counts as none, so COM8
  // stays. A name already in device form and the odd COM0 pass through unchanged.
  const std::vector<Case> cases = {
      {"COM1", nullptr, "COM1"},
      {"COM5", nullptr, "COM5"},
      {"COM12", nullptr, "COM12"},
      {"COM7", "COM3", "COM3"},
      {"COM8", "", "COM8"},
      {"\\\\.\\COM4", nullptr, "\\\\.\\COM4"},
      {"COM0", nullptr, "COM0"},
  };
  for (const Case& c : cases) {
    // The optional lives for one round of the loop, so a mapping is in force during the call below
    // and gone before the next case.
    std::optional<ScopedEnv> mapped;
    if (c.mapped) mapped.emplace(std::string("QUILL_") + c.name, c.mapped);
    EXPECT_EQ(portDevicePath(c.name), c.device) << c.name;
  }
}

TEST(WindowsSerialPort, RefusesWhatIsNoPortWithAReason) {
  TempFolder dir;
  const std::string file = dir / "list.lst";
  writeFile(file, "not a port");
  struct Case {
    std::string path;
    OpenError error;
    std::string text;
  };
  // Three different failures: a name without a device, a disk file that exists but is no port, and
  // a character device that is not serial.
  const std::vector<Case> cases = {
      {"COM199", OpenError::NoSuchDevice, "There is no device COM199."},
      {file, OpenError::NotSerial, notSerialDeviceText(file).english()},
      {"NUL", OpenError::NotSerial, notSerialDeviceText("NUL").english()},
  };
  for (const Case& c : cases) {
    // A new port for every case, so an error kept from the case before cannot satisfy the checks.
    auto port = makeSystemSerialPort();
    EXPECT_FALSE(port->open(c.path)) << c.path;
    EXPECT_FALSE(port->isOpen()) << c.path;
    EXPECT_EQ(port->openError(), c.error) << c.path;
    EXPECT_EQ(port->lastError().english(), c.text) << c.path;
    EXPECT_EQ(port->inputDescriptor(), -1);
  }
  // The attempt to open the list as a port must not have written to it or emptied it.
  EXPECT_EQ(readFile(file), "not a port");
}

// Only where COM5 leads somewhere (tests/win32/com5_upload.sh sets it up).
TEST(WindowsSerialPort, Com5OpensOnceAtATimeInBothSpellingsAndTakesItsSettings) {
  const char* wanted = std::getenv("QUILL_TEST_COM5");
  if (!wanted || std::string(wanted) != "1") GTEST_SKIP() << "COM5 is not set up";
  // Two spellings to open and two to try against each give four combinations; the hold must follow
  // the device, not the text of its name.
  for (const std::string name : {"COM5", "\\\\.\\COM5"}) {
    auto port = makeSystemSerialPort();
    ASSERT_TRUE(port->open(name)) << port->lastError().english();
    const ConfigureResult configured = port->configure(115200);
    EXPECT_TRUE(configured.stateRead);
    EXPECT_TRUE(configured.stateSet);
    // Windows ignores case in device names, hence the lower-case com5. The message must repeat the
    // name as the caller spelt it.
    for (const std::string other : {"COM5", "\\\\.\\com5"}) {
      auto second = makeSystemSerialPort();
      EXPECT_FALSE(second->open(other)) << other;
      EXPECT_EQ(second->openError(), OpenError::InUse) << other;
      EXPECT_EQ(second->lastError().english(), other + " is in use by another program.");
    }
    // Success is checked but not the counts, as what is waiting depends on whatever COM5 leads to.
    size_t waiting = 99;
    EXPECT_TRUE(port->bytesWaiting(waiting)) << port->lastError().english();
    uint8_t buffer[64];
    size_t got = 99;
    EXPECT_TRUE(port->read(buffer, sizeof buffer, got)) << port->lastError().english();  // returns at once
    EXPECT_TRUE(port->drain()) << port->lastError().english();
    port->close();
    EXPECT_FALSE(port->isOpen());
    // Opening again proves that close() gave up the hold, which the next spelling in the loop
    // relies on too.
    auto again = makeSystemSerialPort();
    EXPECT_TRUE(again->open(name)) << again->lastError().english();
  }
}

// Only where COM6 and COM7 are the two ends of one line (tests/win32/com_pair.sh).
bool comPairSetUp() {
  const char* wanted = std::getenv("QUILL_TEST_COM_PAIR");
  return wanted && std::string(wanted) == "1";
}

// The far end on COM7: answers every byte with an ACK as soon as the byte
// wakes its own host, until it reads 'q'.
void answerWithAcks(SerialPort& farEnd) {
  // This function runs on a thread of its own in the test below, so it pumps its own host, apart
  // from the link's.
  RealTimeEventHost host;
  auto watch = host.createInputWatch();
  auto bound = host.createTimer();
  bool quit = false;
  watch->setHandler([&] {
    size_t waiting = 0;
    // Reads until nothing is waiting, at most a buffer at a time: 100 waiting bytes are taken as
    // 64 and then 36.
    while (farEnd.bytesWaiting(waiting) && waiting > 0) {
      uint8_t bytes[64];
      size_t got = 0;
      if (!farEnd.read(bytes, std::min(waiting, sizeof bytes), got)) return;
      for (size_t i = 0; i < got; ++i) {
        // A 'q' gets no ACK, but bytes after it in the same read are still answered.
        if (bytes[i] == 'q') quit = true;
        else farEnd.write(reinterpret_cast<const uint8_t*>("\x06"), 1);
      }
    }
  });
  // Watching starts after the handler is set, so no input finds the watch without one.
  watch->watch(farEnd.inputDescriptor());
  bound->setHandler([&] { quit = true; });
  // An upper bound: without it a lost 'q' would leave the loop, and the join() in the test,
  // waiting forever.
  bound->start(20000);
  while (!quit) host.pumpUntilEvent();
}

// As on POSIX: the link reads an answer when it comes, not on its poller's
// next tick. Here the tick is made far away, so only the input can wake it.
TEST(WindowsSerialLink, AnAckIsReadWhenItComesWithoutATick) {
  if (!comPairSetUp()) GTEST_SKIP() << "COM6 and COM7 are not set up";
  RealTimeEventHost host;
  RecordingUi ui;
  SerialLink link(host, ui);
  link.OpenPort("COM6");
  ASSERT_TRUE(link.isOpen()) << (ui.boxes.empty() ? "" : ui.boxes[0].text);
  auto farEnd = makeSystemSerialPort();
  ASSERT_TRUE(farEnd->open("COM7")) << farEnd->lastError().english();
  farEnd->configure(115200);
  // The last ASSERT before the thread starts. One that failed later would return with the thread
  // still joinable, and its destructor would end the whole program.
  ASSERT_GE(farEnd->inputDescriptor(), 0);
  // From here until the join, farEnd is used by this thread alone; it is captured by reference and
  // must outlive it.
  std::thread answerer([&] { answerWithAcks(*farEnd); });
  std::vector<std::string> events;
  // Notes the tick and then passes it on, so the link still does its usual work if one comes.
  link.timer1().setHandler([&] {
    events.push_back("tick");
    link.Timer1Timer();
  });
  for (int round = 0; round < 3; ++round) {
    // Restarted in each round with an interval far beyond the 10000 of the wait below, so the wait
    // gives up before a tick could help it.
    link.timer1().start(60000);
    events.push_back("send");
    const uint8_t block = 'b';
    link.SendBytes(&block, 1);
    // A wait that times out adds nothing, so the list shows which round lost its answer, as in
    // "send", "send", "ack".
    if (link.WaitForText("\x06", 10000)) events.push_back("ack");
  }
  // The 'q' has to go out before the join, because it is what normally ends the far end's loop.
  const uint8_t quit = 'q';
  link.SendBytes(&quit, 1);
  answerer.join();
  EXPECT_EQ(events, (std::vector<std::string>{"send", "ack", "send", "ack", "send", "ack"}));
  EXPECT_TRUE(ui.boxes.empty());
}

// The folder of this test program, in Windows' own spelling.
std::string programFolder() {
  wchar_t buffer[MAX_PATH];
  const DWORD n = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
  std::wstring path(buffer, n);
  // Cuts at the last separator of either kind, dropping it as well: "C:\build\tests.exe" gives
  // "C:\build", so callers add their own backslash.
  return narrow(path.substr(0, path.find_last_of(L"\\/")));
}

TEST(WindowsProgrammerProcess, EachArgumentArrivesAsOne) {
  TempFolder dir;
  const std::string out = programFolder() + "\\print-args-out.txt";
  // The file lies beside the program, not in the temporary folder; one left by an earlier run
  // would end the polling below at once with old text.
  DeleteFileW(widen(out).c_str());
  // The first argument names the output file. The others need care in quoting: spaces, a final
  // backslash that could escape the closing quote, quotes after backslashes, an empty argument
  // that would vanish, and letters beyond ASCII.
  const std::vector<std::string> args = {
      out,
      "C:\\Firmware Images\\slave 2.34.hex",
      "ends in a backslash\\",
      "say \"hi\" \\\"there\\\"",
      "",
      "Bänder ✓",
  };
  ProgrammerProcess p;
  std::string error;
  ASSERT_TRUE(p.start(programFolder() + "\\print_args.exe", args, &error)) << error;
  EXPECT_TRUE(p.running());
  std::string got;
  // Polls for about five seconds at most. print_args writes its text in a single call, so the
  // first non-empty read is taken as the whole.
  for (int i = 0; i < 500 && got.empty(); ++i) {
    Sleep(10);
    got = readFile(out);
  }
  p.terminate();
  EXPECT_FALSE(p.running());
  std::string expected;
  // Starts at 1 because print_args uses the output path and does not echo it; the empty argument
  // adds a bare newline.
  for (size_t i = 1; i < args.size(); ++i) expected += args[i] + "\n";
  EXPECT_EQ(got, expected);
  DeleteFileW(widen(out).c_str());
}

TEST(WindowsProgrammerProcess, ProgramNotFoundFailsWithAReason) {
  ProgrammerProcess p;
  std::string error;
  EXPECT_FALSE(p.start("quill-no-such-programmer.exe", {"x.hex"}, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(p.running());
}

TEST(WindowsProgrammerProcess, EndsAProgramThatKeepsRunning) {
  ProgrammerProcess p;
  std::string error;
  // With "--wait" print_args sleeps without end, so it cannot have finished by itself when
  // terminate() is called.
  ASSERT_TRUE(p.start(programFolder() + "\\print_args.exe", {"--wait"}, &error)) << error;
  Sleep(50);  // let it start
  p.terminate();
  EXPECT_FALSE(p.running());
}

// The programmer's settings file in a folder whose name the narrow calls
// cannot spell: its other keys stay.
TEST(WindowsIniSettings, AFileBeyondAsciiKeepsItsOtherKeys) {
  TempFolder dir;
  const std::string folder = dir / "Prögrammer ✓";
  ASSERT_TRUE(CreateDirectoryW(widen(folder).c_str(), nullptr));
  const std::string ini = folder + "/settings.ini";
  quill::Message error;
  ASSERT_TRUE(writeIniValue(ini, "PIC", "Speed", "fast", &error)) << error.english();
  // This second write meets a file that already holds Speed, which must survive it.
  ASSERT_TRUE(writeIniValue(ini, "PIC", "COMport", "COM5", &error)) << error.english();
  std::string text;
  // Read back as a whole and parsed from the text, so the values checked are those on disk.
  ASSERT_TRUE(readWholeFile(ini, text).ok);
  std::string value;
  EXPECT_TRUE(getIniValue(text, "PIC", "Speed", &value));
  EXPECT_EQ(value, "fast");
  EXPECT_TRUE(getIniValue(text, "PIC", "COMport", &value));
  EXPECT_EQ(value, "COM5");
}

}  // namespace
}  // namespace quilltest
