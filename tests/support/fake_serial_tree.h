// A folder tree that looks like /dev and /sys with serial devices in it, for
// the device scan: an FTDI adapter with a by-id name, a PL2303 without one,
// a UART behind the serial-base layers, a ttyS without a UART and a ttyACM
// the kernel knows nothing of.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "temp_folder.h"

namespace quilltest {

class FakeSerialTree {
 public:
  static constexpr const char* kFtdiById = "/dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2-if00-port0";

  FakeSerialTree() {
    addUsb("ttyUSB0", "1-1", "0403", "6001", "FTDI", "FT232R USB UART", "A1B2", "ftdi_sio");
    link("dev/serial/by-id/usb-FTDI_FT232R_USB_UART_A1B2-if00-port0", "../../ttyUSB0");
    link("dev/serial/by-id/usb-gone-if00-port0", "../../ttyUSB9");  // dangling: being unplugged
    addUsb("ttyUSB1", "1-2", "067b", "2303", "Prolific", "", "", "pl2303");
    const std::string uart = "sys/devices/pnp0/00:01";
    link(uart + "/driver", "../../../bus/pnp/drivers/serial");
    link(uart + "/00:01:0/driver", "../../../../bus/serial-base/drivers/ctrl");
    link(uart + "/00:01:0/00:01:0.0/driver", "../../../../../bus/serial-base/drivers/port");
    addTty("ttyS0", uart + "/00:01:0/00:01:0.0", "4");
    addTty("ttyS1", "sys/devices/platform/serial8250/tty/ttyS1", "0");
    file("dev/ttyACM0", "");
  }
  const std::string& root() const { return folder_.path(); }

  // A USB adapter as the kernel shows it: the device with its ids, the
  // interface, the tty below it with its driver, the class link, the node.
  void addUsb(const std::string& tty, const std::string& usb, const std::string& vendor,
              const std::string& product, const std::string& maker, const std::string& name,
              const std::string& serial, const std::string& driver) {
    const std::string dev = "sys/devices/pci0000:00/usb1/" + usb;
    file(dev + "/idVendor", vendor + "\n");
    file(dev + "/idProduct", product + "\n");
    file(dev + "/manufacturer", maker + "\n");
    if (!name.empty()) file(dev + "/product", name + "\n");
    if (!serial.empty()) file(dev + "/serial", serial + "\n");
    const std::string port = dev + "/" + usb + ":1.0/" + tty;
    link(port + "/driver", "../../../../../../bus/usb-serial/drivers/" + driver);
    addTty(tty, port, "");
  }
  void addTty(const std::string& tty, const std::string& device, const std::string& type) {
    std::filesystem::create_directories(root_ + "/" + device);
    if (!type.empty()) file("sys/class/tty/" + tty + "/type", type + "\n");
    std::filesystem::create_directories(root_ + "/sys/class/tty/" + tty);
    link("sys/class/tty/" + tty + "/device", "../../../../" + device);
    file("dev/" + tty, "");
  }
  void remove(const std::string& relative) { std::filesystem::remove_all(root_ + "/" + relative); }

 private:
  void file(const std::string& relative, const std::string& text) {
    const std::filesystem::path path = root_ + "/" + relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path) << text;
  }
  void link(const std::string& relative, const std::string& target) {
    const std::filesystem::path path = root_ + "/" + relative;
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::create_symlink(target, path);
  }

  TempFolder folder_{"quill-sysfs"};
  const std::string& root_ = folder_.path();
};

}  // namespace quilltest
