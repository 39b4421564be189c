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
#include "recording_link_ui.h"
#include "serial_link.h"
#include "xmodem_sender.h"

namespace quill {
namespace {

std::vector<uint8_t> readFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// lrzsz's rx keeps the padding of the last block.
TEST(XmodemToLrzsz, RxReceivesTheDataInBothModes) {
  char dirTemplate[] = "/tmp/quill-rx-XXXXXX";
  ASSERT_NE(::mkdtemp(dirTemplate), nullptr);
  const std::string dir = dirTemplate;
  struct Case {
    bool crc;
    size_t length;
  } cases[] = {{true, 1000}, {false, 256}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.crc ? "crc" : "checksum");
    const std::string target = dir + "/got-" + std::to_string(c.length) + ".bin";
    std::vector<uint8_t> data(c.length);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>((i * 31) ^ (i >> 3));

    testing::PtyPeer peer;
    std::vector<std::string> rx = {"rx", "-U", "-b"};
    if (c.crc) rx.push_back("-c");
    rx.push_back(target);
    peer.runAfterCommand(rx);

    RealTimeEventHost host;
    testing::RecordingLinkUi ui;
    SerialLink link(host, ui);
    link.OpenPort(peer.devicePath());
    ASSERT_TRUE(link.isOpen());
    link.SendText(meter::kReceiveListCommand);
    const int32_t result = XmodemSend(link, data.data(), static_cast<int32_t>(data.size()));
    link.ClosePort();
    EXPECT_EQ(peer.waitProgram(10000), 0);

    std::vector<uint8_t> expected = data;
    expected.push_back(0x1A);
    while (expected.size() % 128) expected.push_back(0);
    EXPECT_EQ(result, static_cast<int32_t>(expected.size()));
    EXPECT_EQ(readFile(target), expected);
    EXPECT_TRUE(ui.messages.empty());
    ::unlink(target.c_str());
  }
  ::rmdir(dir.c_str());
}

}  // namespace
}  // namespace quill
