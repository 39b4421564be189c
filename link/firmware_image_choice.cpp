#include "firmware_image_choice.h"

#include "port_names.h"
#include "serial_link.h"

namespace quill {

std::optional<std::string> chooseFirmwareImage(SerialLink& link, LinkUi& ui,
                                               const OpenFileRequest& request,
                                               const Message& confirmText, FirmwareReport* report) {
  if (!link.isOpen()) {
    tellNoPort(link, ui, "", "");
    ui.setStatus("");
    ui.setMainWindowEnabled(true);
    *report = {false, kNoPortProblem};
    return std::nullopt;
  }
  ui.setStatus(Message(kMeterOperationTexts, QUILL_TRANSLATE_NOOP("MeterOperations", "Select file to program...")));
  std::optional<std::string> chosen = ui.chooseOpenFile(request);
  if (!chosen || !ui.askOkCancel(Message(kMeterOperationTexts, QUILL_TRANSLATE_NOOP("MeterOperations", "INFO")),
                                 Message(confirmText).arg(imageLine(*chosen, link.deviceName())))) {
    link.ClosePort();
    ui.setStatus("");
    *report = {false, kCancelledProblem};
    return std::nullopt;
  }
  return chosen;
}

Message imageLine(const std::string& path, const std::string& port) {
  ReadOnlyFile file;
  const std::string device = portDevicePath(port);
  // The port's own name first; its device only where that says more.
  Message on = device == port
                   ? Message(kMeterOperationTexts, QUILL_TRANSLATE_NOOP("MeterOperations", "on %1")).arg(port)
                   : Message(kMeterOperationTexts, QUILL_TRANSLATE_NOOP("MeterOperations", "on %1 (%2)"))
                         .arg(port)
                         .arg(device);
  if (!file.open(path).ok)
    return Message(kMeterOperationTexts, QUILL_TRANSLATE_NOOP("MeterOperations", "Image: %1, %2.")).arg(path).arg(on);
  return Message(kMeterOperationTexts, QUILL_TRANSLATE_NOOP("MeterOperations", "Image: %1 (%2 bytes), %3."))
      .arg(path)
      .arg(std::to_string(file.size()))
      .arg(std::move(on));
}

FirmwareImage openFirmwareImage(const std::string& path, const char* failedVerb) {
  FirmwareImage image;
  const FileResult opened = image.file.open(path);
  if (!opened.ok) {
    // The system's words may end in their own full stop.
    const bool stopped = !opened.reason.empty() && opened.reason.back() == '.';
    image.box = Message(kMeterOperationTexts, stopped ? QUILL_TRANSLATE_NOOP("MeterOperations",
                                                                            "Can't open the firmware file '%1': %2")
                                                      : QUILL_TRANSLATE_NOOP("MeterOperations",
                                                                            "Can't open the firmware file '%1': %2."))
                    .arg(Message::verbatim(path))
                    .arg(opened.message);
    image.problem = std::string("cannot ") + failedVerb + " " + path + ": " + opened.reason;
  } else if (image.file.size() == 0) {
    // Nothing to flash: the meter is not touched.
    image.file.close();
    image.box = Message(kMeterOperationTexts, QUILL_TRANSLATE_NOOP("MeterOperations",
                                                                   "The firmware file '%1' is empty. Nothing was sent "
                                                                   "to the instrument."))
                    .arg(Message::verbatim(path));
    image.problem = path + " is empty";
  }
  return image;
}

}  // namespace quill
