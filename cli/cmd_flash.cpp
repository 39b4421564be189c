// quill-list flash [--yes] PORT IMAGE: the main firmware update of the editor,
// with the same instructions, waiting for Enter unless --yes is given.
#include <cstdio>

#include "commands.h"
#include "main_firmware_update.h"
#include "real_time_event_host.h"
#include "port_names.h"
#include "serial_link.h"
#include "terminal_ui.h"

namespace quill::cli {

int cmdFlash(const Args& args) {
  Args rest;
  bool yes = false;
  for (const std::string& a : args) {
    if (a == "--yes") yes = true;
    else rest.push_back(a);
  }
  if (rest.size() != 2) return kExitUsage;
  const std::string& port = rest[0];
  const std::string& image = rest[1];

  RealTimeEventHost host;
  TerminalUi ui(image, yes);
  SerialLink link(host, ui);
  loadPortChoices();  // COMn as chosen in the editor's "Serial ports…"
  link.OpenPort(port);
  FirmwareReport report = UpdateMainFirmware(link, ui);
  if (!report.ok) {
    std::fprintf(stderr, "quill-list: firmware update on %s failed: %s\n", port.c_str(), report.problem.c_str());
    return report.fileProblem ? kExitFile : kExitFailed;
  }
  std::fprintf(stderr, "quill-list: firmware sent to %s; the instrument restarted\n", port.c_str());
  return kExitOk;
}

}  // namespace quill::cli
