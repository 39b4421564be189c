#include "firmware_image_choice.h"

#include "serial_link.h"

namespace quill {

std::optional<std::string> chooseFirmwareImage(SerialLink& link, LinkUi& ui,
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

FirmwareImage openFirmwareImage(LinkUi& ui, const std::string& path, const char* failedVerb) {
  FirmwareImage image;
  const FileResult opened = image.file.open(path);
  if (!opened.ok) {
    std::string text = "Can't open the firmware file '" + path + "': " + opened.reason;
    if (text.back() != '.') text += '.';
    ui.showMessage("ERROR", text);
    image.problem = std::string("cannot ") + failedVerb + " " + path + ": " + opened.reason;
  } else if (image.file.size() == 0) {
    // Nothing to flash: the meter is not touched.
    image.file.close();
    ui.showMessage("ERROR", "The firmware file '" + path + "' is empty. Nothing was sent to the instrument.");
    image.problem = path + " is empty";
  }
  return image;
}

}  // namespace quill
