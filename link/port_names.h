// Which device a menu's port name opens.
#pragma once

#include <string>
#include <vector>

namespace quill {

constexpr int kPortCount = 8;  // COM1..COM8 in the menus

// The menus' name of port n: "COM3" for 3.
std::string portName(int port);

// "COMn" opens the device named by the environment variable QUILL_COMn when it
// is set and not empty, otherwise the device chosen for it in "Serial ports…"
// (setPortChoice), otherwise the system's own port n
// (systemPortDevice). A name that starts with '/' is a
// device path already. Anything else is returned unchanged.
// The editor shows the result in a port item's status tip.
std::string portDevicePath(const std::string& portName);

// The device chosen for COMn (1..kPortCount); empty: none.
void setPortChoice(int port, const std::string& devicePath);
std::string portChoice(int port);
// Whether QUILL_COMn decides for COMn, whatever was chosen.
bool portSetByEnvironment(int port);

// The ports n (1..kPortCount) whose COMn opens `devicePath` (the same
// device through another name counts too), in order.
std::vector<int> portsOpening(const std::string& devicePath);

// The system's device for port n: /dev/ttyS<n-1> on POSIX, COMn on Windows.
std::string systemPortDevice(int number);

}  // namespace quill
