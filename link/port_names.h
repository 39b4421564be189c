// Which device a menu's port name opens.
#pragma once

#include <string>

namespace quill {

// "COMn" opens the device named by the environment variable QUILL_COMn when it
// is set and not empty, otherwise the system's own port n (systemPortDevice).
// A name that starts with '/' is a device path already. Anything else is returned unchanged.
// The editor shows the result in a port item's status tip.
std::string portDevicePath(const std::string& portName);

// The system's device for port n: /dev/ttyS<n-1> on POSIX, COMn on Windows.
std::string systemPortDevice(int number);

}  // namespace quill
