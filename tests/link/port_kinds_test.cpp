// Paths that are not serial devices, named as the port by mistake (swapped
// arguments, a wrong QUILL_COMn): refused, closed at once, never written.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <string>

#include "pty_peer.h"
#include "real_time_event_host.h"
#include "recording_ui.h"
#include "serial_link.h"
#include "serial_port_posix.h"
#include "temp_folder.h"
#include "test_files.h"

namespace quilltest {
namespace {

using namespace quill;

TEST(PortKinds, OnlyATerminalDeviceIsOpenedAsAPort) {
  TempFolder dir{"quill-ports"};
  const std::string list = "\"VERSION\";2;\"Mine\";;;;;;;;;\n";
  writeFile(dir / "list.lst", list);
  ASSERT_EQ(mkfifo((dir / "fifo").c_str(), 0644), 0);
  // A character device like a real port, so a check of the file type alone would let it through.
  // Making the node needs privileges on Linux, and without them the test ends here.
  ASSERT_EQ(mknod((dir / "null").c_str(), S_IFCHR | 0666, makedev(1, 3)), 0);
  ASSERT_EQ(mkdir((dir / "dir").c_str(), 0755), 0);
  // Anything written into the FIFO would wait here.
  const int fifoReader = ::open((dir / "fifo").c_str(), O_RDONLY | O_NONBLOCK);
  // The nonblocking open returns without waiting for a writer. It also gives the FIFO a reader, so
  // a nonblocking open for writing would succeed rather than fail for want of one.
  ASSERT_GE(fifoReader, 0);

  for (const char* name : {"list.lst", "fifo", "null", "dir"}) {
    SCOPED_TRACE(name);
    const std::string path = dir / name;
    struct stat before {};
    ASSERT_EQ(::stat(path.c_str(), &before), 0);

    PosixSerialPort port;
    EXPECT_FALSE(port.open(path));
    EXPECT_FALSE(port.isOpen());
    EXPECT_EQ(port.openError(), OpenError::NotSerial);
    EXPECT_EQ(port.lastError().english(), path + " is not a serial device");

    RealTimeEventHost host;
    RecordingUi ui;
    SerialLink link(host, ui);
    // Configuring a bad path fails without a message; opening it shows exactly one box, which
    // joins the link's own line with the port's error text.
    link.ConfigurePort(path);
    EXPECT_FALSE(link.isOpen());
    EXPECT_TRUE(ui.boxes.empty());
    link.OpenPort(path);
    EXPECT_FALSE(link.isOpen());
    ASSERT_EQ(ui.boxes.size(), 1u);
    EXPECT_EQ(ui.boxes[0].text, "ERROR, Can't use comport '" + path + "'.\n" + path + " is not a serial device");
    EXPECT_FALSE(link.SendText("+++TERMX\r"));  // nothing reaches the path

    struct stat after {};
    ASSERT_EQ(::stat(path.c_str(), &after), 0);
    // An unchanged mode and size show that the path was neither replaced by another kind of file
    // nor truncated or extended.
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(after.st_size, before.st_size);
  }
  EXPECT_EQ(readFile(dir / "list.lst"), list);
  char byte;
  // An empty FIFO gives 0 with no writer, or -1 if one is still open; a stray byte would give 1.
  EXPECT_LE(::read(fifoReader, &byte, 1), 0);
  ::close(fifoReader);
}

TEST(PortKinds, APseudoTerminalStillOpens) {
  // Guards the other side of the check: a pty is a terminal, so it must not be refused.
  PtyPeer peer;
  PosixSerialPort port;
  EXPECT_TRUE(port.open(peer.devicePath())) << port.lastError().english();
}

}  // namespace
}  // namespace quilltest
