/*
 * Lists serial devices from a made-up device tree and checks how a COM name finds its path. The
 * scanner is pointed at the root of that tree, so the hardware of the machine plays no part. The
 * port choices are shared state that outlasts a test, and they are ranked: environment first, then
 * the settings file, then the built-in name.
 */
#include "serial_devices.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>

#include "fake_serial_tree.h"
#include "port_names.h"
#include "port_settings_file.h"
#include "scoped_env.h"

namespace quilltest {
namespace {

using namespace quill;

TEST(SerialDevices, ByIdNamesFirstThenPortsThatAnswer) {
  FakeSerialTree tree;
  // The root is given with a trailing slash here and without one in the next test; both must work.
  const std::vector<SerialDevice> found = SysfsSerialScanner(tree.root() + "/").scan();
  std::vector<std::string> lines;
  for (const SerialDevice& d : found) lines.push_back(d.path + " | " + d.description());
  EXPECT_EQ(lines, (std::vector<std::string>{
                       std::string(FakeSerialTree::kFtdiById) +
                           " | ttyUSB0, 0403:6001 FTDI FT232R USB UART, serial A1B2, driver ftdi_sio",
                       "/dev/ttyUSB1 | ttyUSB1, 067b:2303 Prolific, driver pl2303",
                       "/dev/ttyS0 | ttyS0, driver serial",
                   }));
  EXPECT_EQ(found[0].serial, "A1B2");
}

TEST(SerialDevices, ChangesShowAtTheNextScan) {
  FakeSerialTree tree;
  SysfsSerialScanner scanner(tree.root());
  tree.addUsb("ttyACM3", "1-3", "2341", "0043", "Arduino", "Uno", "", "cdc_acm");
  // Without the by-id links the first adapter is listed under its plain name. The scanner already
  // exists at this point, so it must not hold on to an earlier view of the tree.
  tree.remove("dev/serial");
  std::vector<std::string> paths;
  for (const SerialDevice& d : scanner.scan()) paths.push_back(d.path);
  EXPECT_EQ(paths, (std::vector<std::string>{"/dev/ttyUSB0", "/dev/ttyUSB1", "/dev/ttyACM3", "/dev/ttyS0"}));
}

class PortChoices : public ::testing::Test {
 protected:
  void TearDown() override {
    // Overwrites the choice of each port, so that one loaded here cannot reach a later test.
    for (int port = 1; port <= kPortCount; ++port) setPortChoice(port, "");
  }
};

// The file as Qt's settings class writes it; quill-list reads it without Qt.
TEST_F(PortChoices, ChosenDeviceFromTheSettingsFileTheVariableWins) {
  FakeSerialTree tree;
  const std::string settings = tree.root() + "/quill-editor.conf";
  // The second value is quoted because of its comma; the quotes must not end up in the path.
  std::ofstream(settings) << "[General]\nx=1\n\n[ports]\nCOM3=/dev/serial/by-id/usb-FTDI-if00\n"
                             "COM4=\"/dev/odd,name\"\n";
  loadPortChoices(settings);
  EXPECT_EQ(portDevicePath("COM3"), "/dev/serial/by-id/usb-FTDI-if00");
  EXPECT_EQ(portDevicePath("COM4"), "/dev/odd,name");
  EXPECT_EQ(portDevicePath("COM5"), "/dev/ttyS4");
  EXPECT_EQ(portsOpening("/dev/serial/by-id/usb-FTDI-if00"), std::vector<int>{3});
  ScopedEnv com3("QUILL_COM3", "/dev/ttyUSB7");
  EXPECT_TRUE(portSetByEnvironment(3));
  EXPECT_EQ(portDevicePath("COM3"), "/dev/ttyUSB7");
  // The variable hides the file's choice for COM3, so no port opens that device any more.
  EXPECT_TRUE(portsOpening("/dev/serial/by-id/usb-FTDI-if00").empty());
  // Loading a file that does not exist drops the earlier choices: COM4 falls back to its built-in
  // ttyS3.
  loadPortChoices(tree.root() + "/no-such.conf");
  EXPECT_EQ(portDevicePath("COM4"), "/dev/ttyS3");
}

}  // namespace
}  // namespace quilltest
