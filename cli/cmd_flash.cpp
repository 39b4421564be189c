// quill-list flash [--yes] PORT IMAGE: the main firmware update of the editor,
// with the tool's own instructions, waiting for Enter unless --yes is given.
#include <cstdio>

#include "commands.h"
#include "duration_text.h"
#include "file_io.h"
#include "firmware_image_choice.h"
#include "main_firmware_update.h"
#include "port_check.h"
#include "real_time_event_host.h"
#include "port_names.h"
#include "port_settings_file.h"
#include "read_only_file.h"
#include "serial_link.h"
#include "terminal_ui.h"

namespace quill::cli {

namespace {

std::string instructions() {
  return "Before the main firmware update:\n"
         "  1. Remove one battery from the meter.\n"
         "  2. Connect the charger once the update has started (after Enter, or at once\n"
         "     with --yes); the meter's loader then takes the image.\n"
         "The update takes " + mainFirmwareDurationText(" to ") + ". Leave the cable and the meter alone until\n"
         "it ends.";
}

}  // namespace

int cmdFlash(const Args& args) {
  const std::string& port = args[0];
  const std::string& image = args[1];
  const std::string problem = portProblem(port);
  if (!problem.empty()) return usageError("flash", problem);
  // The image is looked at before anything is asked; the update opens it again.
  {
    ReadOnlyFile file;
    const FileResult opened = file.open(image);
    if (!opened.ok) return fileError(image, opened.reason);
    if (file.size() == 0) return fileError(image, "the image is empty; nothing was sent");
  }

  RealTimeEventHost host;
  TerminalUi ui(image, args.has("--yes"));
  ui.setConfirmationText(instructions() + "\n" + imageLine(image, portName(port)).english());
  SerialLink link(host, ui);
  loadPortChoices();  // COMn as chosen in the editor's "Serial ports…"
  if (const int status = openPort(link, ui, "flash", port)) return status;
  std::fprintf(stderr, "quill-list: flash: using %s\n", portDescription(port).c_str());
  FirmwareReport report = UpdateMainFirmware(link, ui);
  if (!report.ok) {
    std::fprintf(stderr, "quill-list: firmware update on %s failed: %s\n", portName(port).c_str(),
                 report.problem.c_str());
    return report.fileProblem ? kExitFile : kExitFailed;
  }
  std::fprintf(stderr, "quill-list: firmware %s sent to %s; the meter restarted\n", image.c_str(),
               portName(port).c_str());
  return kExitOk;
}

}  // namespace quill::cli
