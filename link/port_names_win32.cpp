#include "port_names.h"

namespace quill {

// The system knows the ports by these names already.
std::string systemPortDevice(int number) { return "COM" + std::to_string(number); }

}  // namespace quill
