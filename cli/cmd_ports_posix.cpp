// quill-list ports: the serial devices present, one a line, with the COMn
// that opens each (as the editor's "Serial ports…" lists them):
//   DEVICE <tab> COM1,COM5 or - <tab> details
#include <cstdio>
#include <string>

#include "commands.h"
#include "port_check.h"
#include "port_names.h"
#include "serial_devices.h"

namespace quill::cli {

int cmdPorts(const Args&) {
  usePortSettings();
  for (const SerialDevice& device : SysfsSerialScanner().scan()) {
    std::string ports;
    for (int port : portsOpening(device.path)) ports += (ports.empty() ? "COM" : ",COM") + std::to_string(port);
    std::printf("%s\t%s\t%s\n", device.path.c_str(), ports.empty() ? "-" : ports.c_str(),
                device.description().c_str());
  }
  return kExitOk;
}

}  // namespace quill::cli
