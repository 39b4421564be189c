// The serial devices present, as the port choice lists them: the stable
// /dev/serial/by-id names first (they survive replugging), then ttyUSB,
// ttyACM and ttyS devices that answer as real ports, each with what sysfs
// knows of it.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace quill {

struct SerialDevice {
  std::string path;     // what the user picks: "/dev/serial/by-id/usb-..." or "/dev/ttyUSB0"
  std::string kernelName;  // "ttyUSB0"
  std::string driver;   // "ftdi_sio", "cdc_acm", "serial8250"; empty when unknown
  std::string vendorId, productId;  // USB ids as four hex digits
  std::string manufacturer, product, serial;

  // One line of details: "ttyUSB0, 0403:6001 FTDI FT232R USB UART, serial A1B2, driver ftdi_sio".
  std::string description() const;
};

class SerialDeviceScanner {
 public:
  virtual ~SerialDeviceScanner() = default;
  virtual std::vector<SerialDevice> scan() const = 0;
  // Folders whose changes mean the list may have changed (hot-plug).
  virtual std::vector<std::string> watchedFolders() const = 0;
};

// The scan of /dev and /sys under `root` ("/" on a real system; tests hand in
// a folder tree of their own). Reported paths leave the root out.
class SysfsSerialScanner : public SerialDeviceScanner {
 public:
  explicit SysfsSerialScanner(std::string root = "/");
  std::vector<SerialDevice> scan() const override;
  std::vector<std::string> watchedFolders() const override;

 private:
  std::string under(const std::string& path) const;  // root + path
  bool describe(const std::string& kernelName, SerialDevice& device) const;

  std::string root_;
};

}  // namespace quill
