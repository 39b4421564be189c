#include "port_names.h"

#include <cstdlib>

namespace quill {

std::string portDevicePath(const std::string& portName) {
  if (!portName.empty() && portName[0] == '/') return portName;
  if (portName.size() < 4 || portName.compare(0, 3, "COM") != 0) return portName;
  int number = 0;
  for (size_t i = 3; i < portName.size(); ++i) {
    const char c = portName[i];
    if (c < '0' || c > '9' || number > 9999) return portName;
    number = number * 10 + (c - '0');
  }
  if (number < 1) return portName;
  const std::string variable = "QUILL_" + portName;
  const char* chosen = std::getenv(variable.c_str());
  if (chosen && *chosen) return chosen;
  return systemPortDevice(number);
}

}  // namespace quill
