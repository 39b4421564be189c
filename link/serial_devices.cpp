/*
 * Lists serial devices by reading /dev and sysfs below a root folder. scan() takes the by-id links
 * first and notes their kernel names, then adds plain device names not yet noted, and sorts the
 * result by kind. Each candidate passes through describe(), which both rejects names without a
 * device and fills in the driver and USB details. The file system is read anew on each scan; the
 * scanner itself keeps just the root.
 */
#include "serial_devices.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <set>

namespace quill {
namespace fs = std::filesystem;

namespace {

// A missing or unreadable file gives an empty string, which callers take as "unknown".
std::string firstLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

bool startsWith(const std::string& text, const char* prefix) { return text.rfind(prefix, 0) == 0; }

// ttyUSB0 before ttyUSB10, whatever the file system's order.
bool naturalLess(const std::string& a, const std::string& b) {
  // Walks both names in step; i and j part ways only over digit runs, which are compared as whole
  // numbers.
  size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (std::isdigit(static_cast<unsigned char>(a[i])) && std::isdigit(static_cast<unsigned char>(b[j]))) {
      size_t ei = i, ej = j;
      while (ei < a.size() && std::isdigit(static_cast<unsigned char>(a[ei]))) ++ei;
      while (ej < b.size() && std::isdigit(static_cast<unsigned char>(b[ej]))) ++ej;
      const std::string na = a.substr(i, ei - i), nb = b.substr(j, ej - j);
      // The longer run is the larger number: "2" comes before "10" as 1 digit is fewer than 2.
      // Nothing is converted, so long runs cannot overflow.
      if (na.size() != nb.size()) return na.size() < nb.size();
      if (na != nb) return na < nb;
      i = ei;
      j = ej;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // One name has run out. Equal names give false, as std::sort needs from a strict order.
  return a.size() - i < b.size() - j;
}

std::vector<std::string> sortedNames(const fs::path& folder) {
  std::vector<std::string> names;
  // With an error code, a folder that does not exist gives an empty list instead of an exception.
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    names.push_back(it->path().filename().string());
  std::sort(names.begin(), names.end(), naturalLess);
  return names;
}

}  // namespace

std::string SerialDevice::description() const {
  std::string text = kernelName;
  // Skips empty parts, so unknown details leave no stray commas.
  auto add = [&text](const std::string& part) {
    if (part.empty()) return;
    if (!text.empty()) text += ", ";
    text += part;
  };
  std::string usb;
  if (!vendorId.empty()) usb = vendorId + ":" + productId;
  for (const std::string* word : {&manufacturer, &product})
    if (!word->empty()) usb += (usb.empty() ? "" : " ") + *word;
  add(usb);
  if (!serial.empty()) add("serial " + serial);
  if (!driver.empty()) add("driver " + driver);
  return text;
}

SysfsSerialScanner::SysfsSerialScanner(std::string root) : root_(std::move(root)) {
  while (root_.size() > 1 && root_.back() == '/') root_.pop_back();
  // An empty root keeps under("/dev") at "/dev" rather than "//dev"; "/tmp/tree/" has become
  // "/tmp/tree" by now.
  if (root_ == "/") root_.clear();
}

std::string SysfsSerialScanner::under(const std::string& path) const { return root_ + path; }

// A ttyUSB or ttyACM answers when the kernel has a device behind it; a ttyS
// also needs a UART there (type 0 is a port without one).
bool SysfsSerialScanner::describe(const std::string& kernelName, SerialDevice& device) const {
  const fs::path cls = under("/sys/class/tty/" + kernelName);
  std::error_code ec;
  // Resolving the link gives the device's real place in the sysfs tree, so that parent_path()
  // below climbs from the device to the hardware it hangs on. A name without a device fails here.
  const fs::path node = fs::canonical(cls / "device", ec);
  if (ec) return false;
  if (startsWith(kernelName, "ttyS")) {
    const std::string type = firstLine(cls / "type");
    if (type.empty() || type == "0") return false;
  }
  device.kernelName = kernelName;
  // Resolved as well, so that it compares equal to a parent of node even when the root is reached
  // through a link. If this fails, both walks are skipped and the details stay empty.
  const fs::path sys = fs::canonical(under("/sys"), ec);
  // Newer kernels put the generic serial-base port and controller between
  // the tty and the device whose driver says what it is.
  for (fs::path at = node; !ec && at.has_relative_path() && at != sys; at = at.parent_path()) {
    std::error_code none;
    const fs::path driver = fs::read_symlink(at / "driver", none);
    // No driver link at this level: try the parent.
    if (none) continue;
    if (driver.string().find("/bus/serial-base/") != std::string::npos) continue;
    // The link's target ends in the driver's name. The nearest one wins.
    device.driver = driver.filename().string();
    break;
  }
  // The USB device is the nearest folder above the interface with the ids.
  for (fs::path at = node; !ec && at.has_relative_path() && at != sys; at = at.parent_path()) {
    if (!fs::exists(at / "idVendor")) continue;
    device.vendorId = firstLine(at / "idVendor");
    device.productId = firstLine(at / "idProduct");
    device.manufacturer = firstLine(at / "manufacturer");
    device.product = firstLine(at / "product");
    device.serial = firstLine(at / "serial");
    break;
  }
  // Missing driver or USB ids are no reason to refuse: a built-in port has no USB ids at all.
  return true;
}

std::vector<SerialDevice> SysfsSerialScanner::scan() const {
  std::vector<SerialDevice> devices;
  std::set<std::string> listed;  // kernel names already shown under a by-id name
  const fs::path byId = under("/dev/serial/by-id");
  for (const std::string& name : sortedNames(byId)) {
    std::error_code ec;
    // The link leads to a node such as /dev/ttyUSB0, whose file name is the kernel name that
    // describe() needs.
    const fs::path target = fs::canonical(byId / name, ec);
    if (ec) continue;  // a dangling link: the adapter is going away
    SerialDevice device;
    if (!describe(target.filename().string(), device)) continue;
    // The link's own name is reported, not its target, since the target's number can change on
    // replugging.
    device.path = "/dev/serial/by-id/" + name;
    listed.insert(device.kernelName);
    devices.push_back(device);
  }
  for (const std::string& name : sortedNames(under("/dev"))) {
    if (!startsWith(name, "ttyUSB") && !startsWith(name, "ttyACM") && !startsWith(name, "ttyS")) continue;
    if (listed.count(name)) continue;
    SerialDevice device;
    if (!describe(name, device)) continue;
    device.path = "/dev/" + name;
    devices.push_back(device);
  }
  // by-id names first, then the plain names by kind
  auto rank = [](const SerialDevice& d) {
    if (startsWith(d.path, "/dev/serial/")) return 0;
    if (startsWith(d.kernelName, "ttyUSB")) return 1;
    if (startsWith(d.kernelName, "ttyACM")) return 2;
    return 3;
  };
  // Stable, so the natural order from sortedNames() survives within each rank.
  std::stable_sort(devices.begin(), devices.end(),
                   [&](const SerialDevice& a, const SerialDevice& b) { return rank(a) < rank(b); });
  return devices;
}

std::vector<std::string> SysfsSerialScanner::watchedFolders() const {
  // /dev is among them because the serial folders may appear only once an adapter is plugged in.
  return {under("/dev"), under("/dev/serial"), under("/dev/serial/by-id")};
}

}  // namespace quill
