/*
 * Resolves menu port names to device paths, and finds which ports lead to a given device. Choices
 * live in one table for the whole process, which portDevicePath reads afresh on each call, so a
 * changed choice or environment variable counts at the next lookup. portsOpening sends each menu
 * port through that same resolution, so the two directions agree.
 */
#include "port_names.h"

#include <sys/stat.h>

#include <array>
#include <cstdlib>


namespace quill {
namespace {

// Built on first use. Slot 0 stays unused so that the port number is the index.
std::array<std::string, kPortCount + 1>& choices() {
  static std::array<std::string, kPortCount + 1> chosen;
  return chosen;
}

std::string environmentChoice(int port) {
  const std::string variable = "QUILL_COM" + std::to_string(port);
  const char* value = std::getenv(variable.c_str());
  return value ? value : "";
}

// Equal text matches even when no such device exists. Otherwise the device numbers decide, so a
// by-id link equals the /dev/ttyUSB0 it points to.
bool sameDevice(const std::string& a, const std::string& b) {
  if (a == b) return true;
  struct stat sa {}, sb {};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && S_ISCHR(sa.st_mode) &&
         S_ISCHR(sb.st_mode) && sa.st_rdev == sb.st_rdev;
}

}  // namespace

std::string portName(int port) { return "COM" + std::to_string(port); }

std::string portDevicePath(const std::string& portName) {
  if (!portName.empty() && portName[0] == '/') return portName;
  if (portName.size() < 4 || portName.compare(0, 3, "COM") != 0) return portName;
  int number = 0;
  for (size_t i = 3; i < portName.size(); ++i) {
    const char c = portName[i];
    // Tested before the multiplication, so number stays at or below 99999 and cannot overflow.
    if (c < '0' || c > '9' || number > 9999) return portName;
    number = number * 10 + (c - '0');
  }
  if (number < 1) return portName;
  const std::string variable = "QUILL_" + portName;
  const char* chosen = std::getenv(variable.c_str());
  if (chosen && *chosen) return chosen;
  if (number <= kPortCount && !choices()[number].empty()) return choices()[number];
  return systemPortDevice(number);
}

void setPortChoice(int port, const std::string& devicePath) {
  if (port >= 1 && port <= kPortCount) choices()[port] = devicePath;
}

std::string portChoice(int port) { return port >= 1 && port <= kPortCount ? choices()[port] : ""; }

bool portSetByEnvironment(int port) { return !environmentChoice(port).empty(); }

std::vector<int> portsOpening(const std::string& devicePath) {
  std::vector<int> ports;
  for (int port = 1; port <= kPortCount; ++port)
    if (sameDevice(portDevicePath(portName(port)), devicePath)) ports.push_back(port);
  return ports;
}

}  // namespace quill
