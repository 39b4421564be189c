/*
 * Takes a firmware update from the file dialog to an open, checked image. chooseFirmwareImage runs
 * first and yields only a path the user has confirmed; openFirmwareImage then opens it for the
 * update itself. In between, imageLine opens the same file briefly to show its size, so the
 * confirmation does not prove that the later opening will work.
 */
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
  ui.setStatus(operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Select file to program...")));
  std::optional<std::string> chosen = ui.chooseOpenFile(request);
  // A cancelled dialog skips the confirmation, and both cancels end alike. The text is copied
  // first because arg() fills in the message it is called on.
  if (!chosen || !ui.askOkCancel(operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "INFO")),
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
  // A failed open is no error here; it only picks a wording without the size.
  const bool sized = file.open(path).ok;
  const std::string device = portDevicePath(port);
  // The port's device is named only where it says more than the port's name.
  const bool named = device != port;
  // Without a size the port moves from %3 to %2, so the values below must be added in the same
  // order and the size only when it was read.
  const char* format =
      sized ? (named ? QUILL_TRANSLATE_NOOP("MeterOperations", "Image: %1 (%2 bytes), on %3 (%4).")
                     : QUILL_TRANSLATE_NOOP("MeterOperations", "Image: %1 (%2 bytes), on %3."))
            : (named ? QUILL_TRANSLATE_NOOP("MeterOperations", "Image: %1, on %2 (%3).")
                     : QUILL_TRANSLATE_NOOP("MeterOperations", "Image: %1, on %2."));
  Message line = operationText(format).arg(path);
  if (sized) line.arg(std::to_string(file.size()));
  return line.arg(port).arg(device);
}

FirmwareImage openFirmwareImage(const std::string& path, const char* failedVerb) {
  FirmwareImage image;
  // ok() looks at `problem` alone, so each failure below must set it together with the box.
  const FileResult opened = image.file.open(path);
  if (!opened.ok) {
    // The reason may end in its own full stop.
    image.box = operationText(QUILL_TRANSLATE_NOOP("MeterOperations", "Can't open the firmware file '%1': %2."))
                    .arg(Message::verbatim(path))
                    .arg(Message(opened.message).withoutEndPeriod());
    image.problem = std::string("cannot ") + failedVerb + " " + path + ": " + opened.reason;
  } else if (image.file.size() == 0) {
    // Nothing to flash: the meter is not touched.
    image.file.close();
    image.box = operationText(QUILL_TRANSLATE_NOOP("MeterOperations",
                                                   "The firmware file '%1' is empty. Nothing was sent "
                                                   "to the instrument."))
                    .arg(Message::verbatim(path));
    image.problem = path + " is empty";
  }
  return image;
}

}  // namespace quill
