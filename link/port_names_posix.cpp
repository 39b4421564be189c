/*
 * Counts POSIX serial devices from zero: port 1 gives /dev/ttyS0.
 */
#include "port_names.h"

namespace quill {

std::string systemPortDevice(int number) { return "/dev/ttyS" + std::to_string(number - 1); }

}  // namespace quill
