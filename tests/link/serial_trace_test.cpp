// The serial trace's format, and what the link puts into it on the virtual
// clock: open, configuration, bytes both ways, time-outs, close.
#include "serial_trace.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "fake_serial_device.h"
#include "recording_ui.h"
#include "serial_link.h"
#include "traced_serial_port.h"
#include "temp_folder.h"
#include "test_files.h"
#include "virtual_event_host.h"

namespace quilltest {
namespace {

using namespace quill;

// The trace without its first line (the start's date and time).
std::string body(const std::string& trace) {
  EXPECT_EQ(trace.rfind("# serial trace, started ", 0), 0u) << trace;
  return trace.substr(trace.find('\n') + 1);
}

struct TraceFile {
  TempFolder dir{"quill-trace"};
  std::string path = dir.file("trace.txt");
};

TEST(SerialTrace, LinesOfSixteenBytesWithHexAndPrintableView) {
  TraceFile file;
  int64_t now = 0;
  {
    SerialTrace trace(std::fopen(file.path.c_str(), "w"), true, [&] { return now; });
    now = 5;
    trace.note("open /dev/ttyUSB0: ok");
    const std::string sent = "+++TERMX\r";
    trace.bytes(true, reinterpret_cast<const uint8_t*>(sent.data()), sent.size());
    now = 61234;
    const uint8_t block[] = {0x01, 0x01, 0xfe, 'r', 'o', 'o', 't', '@', 0x00, 0x7f, 0x80, 0xff,
                             'a',  'b',  'c',  'd', 'e', 'f', 0x1a};
    for (uint8_t b : block) trace.bytes(true, &b, 1);  // byte by byte, as XMODEM sends
    trace.bytes(false, block, 2);  // the other direction starts a line of its own
    now = 61300;
    trace.bytes(false, block, 1);  // so does another millisecond
  }
  EXPECT_EQ(body(readFile(file.path)),
            "     0.005 open /dev/ttyUSB0: ok\n"
            "     0.005 > 2b 2b 2b 54 45 52 4d 58 0d                      |+++TERMX.|\n"
            "    61.234 > 01 01 fe 72 6f 6f 74 40 00 7f 80 ff 61 62 63 64 |...root@....abcd|\n"
            "    61.234 > 65 66 1a                                        |ef.|\n"
            "    61.234 < 01 01                                           |..|\n"
            "    61.300 < 01                                              |.|\n");
}

// Everything the link does on a traced port, with the time-outs of its waits.
TEST(SerialTrace, TheLinkTracesOpenConfigureBytesTimeOutsAndClose) {
  TraceFile file;
  VirtualEventHost host;
  FakeSerialDevice device;
  RecordingUi ui;
  std::string error;
  ASSERT_TRUE(startProcessSerialTrace(file.path, {}, &error, [&] { return host.nowMs(); })) << error;
  {
    const SerialLink::PortFactory fake = device.factory();
    SerialLink link(host, ui, [&] { return traceIfAsked(fake()); });
    link.OpenPort("/dev/ttyMeter");
    link.SendText("+++TERMX\r");
    device.injectAt(host, 100, "root@");
    EXPECT_FALSE(link.WaitForText("root@quill:~# ", 1000));
    link.ClosePort();
  }
  EXPECT_EQ(stopProcessSerialTrace(), "");
  EXPECT_EQ(body(readFile(file.path)),
            "     0.000 open /dev/ttyMeter: ok\n"
            "     0.000 low latency: not supported by the driver\n"
            "     0.000 configure 115200 baud 8N1, no flow control: ok\n"
            "     0.000 > 2b 2b 2b 54 45 52 4d 58 0d                      |+++TERMX.|\n"
            "     0.120 < 72 6f 6f 74 40                                  |root@|\n"
            "     1.000 time-out after 1000 ms (Timer2: a wait or a pause ran out)\n"
            "     1.000 \"root@quill:~# \" not seen within 1000 ms\n"
            "     1.000 close\n");
}

// What an earlier run left in the input is dropped before the next escape;
// the trace shows the bytes and says that they went.
TEST(SerialTrace, InputDroppedBeforeAnEscapeIsInTheTrace) {
  TraceFile file;
  VirtualEventHost host;
  FakeSerialDevice device;
  RecordingUi ui;
  std::string error;
  ASSERT_TRUE(startProcessSerialTrace(file.path, {}, &error, [&] { return host.nowMs(); })) << error;
  {
    const SerialLink::PortFactory fake = device.factory();
    SerialLink link(host, ui, [&] { return traceIfAsked(fake()); });
    link.OpenPort("/dev/ttyMeter");
    device.inject("root@vmq:~# ");
    EXPECT_EQ(link.discardInput(), 12u);
    EXPECT_EQ(link.discardInput(), 0u);  // nothing left: nothing more said
    EXPECT_EQ(device.waiting(), 0u);
    link.ClosePort();
  }
  EXPECT_EQ(stopProcessSerialTrace(), "");
  const std::string trace = body(readFile(file.path));
  EXPECT_NE(trace.find("     0.000 < 72 6f 6f 74 40 76 6d 71 3a 7e 23 20             |root@vmq:~# |\n"
                       "     0.000 discarded 12 bytes that were waiting in the input (left from before)\n"
                       "     0.000 close\n"),
            std::string::npos)
      << trace;
}

TEST(SerialTrace, OnlyARegularFileBecomesTheTrace) {
  TraceFile file;
  const std::string fifo = file.path + ".fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(startProcessSerialTrace(fifo, {}, &error));
  EXPECT_EQ(error, fifo + " is not a regular file");
  EXPECT_FALSE(startProcessSerialTrace(file.path + "/no/such/folder", {}, &error));
  EXPECT_EQ(processSerialTrace(), nullptr);
  ::unlink(fifo.c_str());
}

// A trace never costs the user a file: it is new, or appended to a trace.
TEST(SerialTrace, GoesIntoANewFileOrATraceAndNeverOverAnythingElse) {
  const std::string earlier = "# serial trace, started 2024-01-02 03:04:05 UTC; time in seconds from then\n"
                              "     0.000 open /dev/ttyUSB0: ok\n";
  const std::string list = "\"VERSION\";2;\"My list\";;;;;;;;;\n";
  struct Case {
    const char* name;
    std::string before;  // "" with absent: no file
    bool absent;
    bool symlink;        // the name is a link to a file holding `before`
    bool excluded;       // the file is also "the input of show" under another name
    std::string error;   // "" when the trace goes in; "@" stands for the path
    std::string keptBefore;  // what the file starts with afterwards
  } cases[] = {
      {"new", "", true, false, false, "", ""},
      {"earlier trace", earlier, false, false, false, "", earlier},
      {"trace cut off mid-line", earlier + "     1.0", false, false, false, "", earlier + "     1.0\n"},
      {"empty file", "", false, false, false, "", ""},
      {"channel list", list, false, false, false, "@ exists and is not a serial trace", list},
      {"header without its end", "# serial trace, started x\n", false, false, false,
       "@ exists and is not a serial trace", "# serial trace, started x\n"},
      {"link to a trace", earlier, false, true, false, "@ is a symbolic link; name the file itself", earlier},
      {"a trace that is also an input", earlier, false, false, true, "@ is also the input of show", earlier},
      {"a new file that is also an output", "", true, false, true, "@ is also the input of show", ""},
  };
  for (const Case& c : cases) {
    TraceFile file;
    const std::string target = file.dir.file("target.txt");
    if (!c.absent) writeFile(c.symlink ? target : file.path, c.before);
    if (c.symlink) {
      ASSERT_EQ(::symlink(target.c_str(), file.path.c_str()), 0);
    }
    const std::string otherName = file.dir.file("other-name");
    if (c.excluded && !c.absent) {
      ASSERT_EQ(::link(file.path.c_str(), otherName.c_str()), 0);
    }
    const std::string excludedPath = c.absent ? file.path : otherName;
    std::vector<TraceExclusion> exclusions = {{file.dir.file("unrelated"), "a file nobody uses"}};
    if (c.excluded) exclusions.push_back({excludedPath, "the input of show"});

    std::string error;
    const bool started = startProcessSerialTrace(file.path, exclusions, &error, [] { return int64_t{0}; });
    std::string expected = c.error;
    if (!expected.empty()) expected.replace(0, 1, file.path);
    EXPECT_EQ(error, expected) << c.name;
    EXPECT_EQ(started, c.error.empty()) << c.name;
    traceNote("open /dev/ttyUSB1: ok");
    EXPECT_EQ(stopProcessSerialTrace(), "") << c.name;

    const std::string kept = readFile(c.symlink ? target : file.path);
    if (!started) {
      EXPECT_EQ(kept, c.before) << c.name;
      EXPECT_EQ(::access(file.path.c_str(), F_OK) == 0, !c.absent) << c.name << ": a refused new file stays";
      continue;
    }
    ASSERT_EQ(kept.rfind(c.keptBefore, 0), 0u) << c.name;
    EXPECT_EQ(body(kept.substr(c.keptBefore.size())), "     0.000 open /dev/ttyUSB1: ok\n") << c.name;
  }
}

// A disk that fills up is said once at the end, and nothing more is tried.
TEST(SerialTrace, AWriteThatFailsMakesTheTraceIncomplete) {
  SerialTrace trace(std::fopen("/dev/full", "w"), true, [] { return 0; });
  EXPECT_EQ(trace.failure(), "No space left on device");
  trace.note("open /dev/ttyUSB0: ok");
  const uint8_t byte = 0x43;
  trace.bytes(false, &byte, 1);
  EXPECT_EQ(trace.finish(), "No space left on device");
  EXPECT_EQ(trace.finish(), "No space left on device");
}

}  // namespace
}  // namespace quilltest
