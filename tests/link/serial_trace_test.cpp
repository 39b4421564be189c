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
  ASSERT_TRUE(startProcessSerialTrace(file.path, &error, [&] { return host.nowMs(); })) << error;
  {
    const SerialLink::PortFactory fake = device.factory();
    SerialLink link(host, ui, [&] { return traceIfAsked(fake()); });
    link.OpenPort("/dev/ttyMeter");
    link.SendText("+++TERMX\r");
    device.injectAt(host, 100, "root@");
    EXPECT_FALSE(link.WaitForText("root@quill:~# ", 1000));
    link.ClosePort();
  }
  stopProcessSerialTrace();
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

TEST(SerialTrace, OnlyARegularFileBecomesTheTrace) {
  TraceFile file;
  const std::string fifo = file.path + ".fifo";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string error;
  EXPECT_FALSE(startProcessSerialTrace(fifo, &error));
  EXPECT_EQ(error, "not a regular file");
  EXPECT_FALSE(startProcessSerialTrace(file.path + "/no/such/folder", &error));
  EXPECT_EQ(processSerialTrace(), nullptr);
  ::unlink(fifo.c_str());
}

}  // namespace
}  // namespace quilltest
