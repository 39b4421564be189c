/*
 * Sends data with XmodemSend through a pseudo-terminal to the real rx program, once with CRC and
 * once with checksum, and compares the file that rx wrote with the padded data. The program is set
 * up on the peer before the link opens, and the start command goes out before the transfer.
 */
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "meter_console.h"
#include "pty_peer.h"
#include "real_time_event_host.h"
#include "recording_ui.h"
#include "serial_link.h"
#include "temp_folder.h"
#include "test_files.h"
#include "xmodem_padding.h"
#include "xmodem_sender.h"

namespace quilltest {
namespace {

using namespace quill;

// lrzsz's rx keeps the padding of the last block.
TEST(XmodemToLrzsz, RxReceivesTheDataInBothModes) {
  const TempFolder dir("quill-rx");
  // A transfer ends in a padded block even when the data fills its blocks: 1000 bytes become 1024,
  // and 256 become 384.
  struct Case {
    bool crc;
    size_t length;
  } cases[] = {{true, 1000}, {false, 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crc ? "crc" : "checksum");
    const std::string target = dir.file("got-" + std::to_string(c.length) + ".bin");
    std::vector<uint8_t> data(c.length);
    // The shifted index keeps the pattern from repeating every 256 bytes.
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>((i * 31) ^ (i >> 3));

    PtyPeer peer;
    std::vector<std::string> rx = {"rx", "-U", "-b"};
    if (c.crc) rx.push_back("-c");
    rx.push_back(target);
    peer.runAfterCommand(rx);

    RealTimeEventHost host;
    RecordingUi ui;
    SerialLink link(host, ui);
    link.OpenPort(peer.devicePath());
    ASSERT_TRUE(link.isOpen());
    link.SendText(meter::kReceiveListCommand);
    const int32_t result = XmodemSend(link, data.data(), static_cast<int32_t>(data.size()));
    link.ClosePort();
    EXPECT_EQ(peer.waitProgram(10000), 0);

    const std::vector<uint8_t> expected = xmodemStored(data);
    EXPECT_EQ(result, static_cast<int32_t>(expected.size()));
    EXPECT_EQ(readFileBytes(target), expected);
    EXPECT_TRUE(ui.boxes.empty());
  }
}

}  // namespace
}  // namespace quilltest
