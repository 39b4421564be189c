#include "firmware_image_choice.h"

#include "file_io.h"
#include "serial_link.h"

namespace quill {

std::optional<std::string> ChooseFirmwareImage(SerialLink& link, LinkUi& ui,
                                               const OpenFileRequest& request,
                                               const char* confirmText, FirmwareReport* report) {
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

std::string ImageUnreadable(const std::string& path, const std::string& reason) {
  std::string text = "Can't open the firmware file '" + path + "': " + reason;
  if (text.back() != '.') text += '.';
  return text;
}

std::string EmptyImageText(const std::string& path) {
  return "The firmware file '" + path + "' is empty. Nothing was sent to the instrument.";
}

}  // namespace quill
