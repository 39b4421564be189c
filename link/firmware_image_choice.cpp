#include "firmware_image_choice.h"

#include <unistd.h>

#include "file_io.h"
#include "serial_link.h"

namespace quill {

std::optional<std::string> ChooseFirmwareImage(SerialLink& link, LinkUi& ui,
                                               const OpenFileRequest& request,
                                               const std::string& confirmText, FirmwareReport* report) {
  if (!link.isOpen()) {
    ui.setStatus("");
    ui.setMainWindowEnabled(true);
    *report = {false, kNoPortProblem};
    return std::nullopt;
  }
  ui.setStatus("Select file to program...");
  std::optional<std::string> chosen = ui.chooseOpenFile(request);
  if (!chosen || !ui.askOkCancel("INFO", confirmText)) {
    link.ClosePort();
    ui.setStatus("");
    *report = {false, kCancelledProblem};
    return std::nullopt;
  }
  return chosen;
}

std::optional<std::string> OpenFirmwareImage(LinkUi& ui, const std::string& path, const char* failedVerb,
                                             int& fd, uint64_t& size) {
  fd = -1;
  size = 0;
  const FileResult opened = openRegularFileForReading(path, kMaxInputFileBytes, fd, size);
  if (!opened.ok) {
    std::string text = "Can't open the firmware file '" + path + "': " + opened.reason;
    if (text.back() != '.') text += '.';
    ui.showMessage("ERROR", text);
    return std::string("cannot ") + failedVerb + " " + path + ": " + opened.reason;
  }
  // Nothing to flash: the meter is not touched.
  if (size == 0) {
    ::close(fd);
    fd = -1;
    ui.showMessage("ERROR", "The firmware file '" + path + "' is empty. Nothing was sent to the instrument.");
    return path + " is empty";
  }
  return std::nullopt;
}

}  // namespace quill
