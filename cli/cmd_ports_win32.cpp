// quill-list ports on Windows: the COM ports the system knows (its DOS device
// names), one a line, with the COMn that opens each:
//   COM3 <tab> COM3 or - <tab> the device behind it
#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

#include "commands.h"
#include "port_check.h"
#include "port_names.h"
#include "win32_text.h"

namespace quill::cli {

int cmdPorts(const Args&) {
  usePortSettings();
  std::vector<wchar_t> names(65536);
  const DWORD length = QueryDosDeviceW(nullptr, names.data(), static_cast<DWORD>(names.size()));
  for (DWORD i = 0; i < length && names[i];) {
    const std::wstring name(&names[i]);
    i += static_cast<DWORD>(name.size()) + 1;
    if (name.size() < 4 || name.compare(0, 3, L"COM") != 0) continue;
    wchar_t target[1024] = L"";
    QueryDosDeviceW(name.c_str(), target, 1024);
    const std::string device = narrow(name);
    std::string ports;
    for (int port : portsOpening(device)) ports += (ports.empty() ? "COM" : ",COM") + std::to_string(port);
    std::printf("%s\t%s\t%s\n", device.c_str(), ports.empty() ? "-" : ports.c_str(), narrow(target).c_str());
  }
  return kExitOk;
}

}  // namespace quill::cli
