/*
 * Builds the messages a port shows when its device cannot be opened or used. Each function picks a
 * fixed format, wraps it through portText in the shared translation context and fills %1 with the
 * device path, then %2 with a reason, group, holder or number. Nothing is kept between calls. The
 * full serial_port.h is needed for the stall limit and for the LowLatency values, which the texts'
 * own header only declares.
 */
#include "serial_port_texts.h"

#include "serial_port.h"

namespace quill {

namespace {

const char* stepFailedFormat(PortStep step) {
  switch (step) {
    case PortStep::ReadSettings:
      return QUILL_TRANSLATE_NOOP("SerialPort", "reading the settings of %1 failed (%2)");
    case PortStep::ApplySettings: return QUILL_TRANSLATE_NOOP("SerialPort", "setting up %1 failed (%2)");
    case PortStep::Read: return QUILL_TRANSLATE_NOOP("SerialPort", "reading %1 failed (%2)");
    case PortStep::Write: return QUILL_TRANSLATE_NOOP("SerialPort", "writing to %1 failed (%2)");
    case PortStep::WaitToWrite: return QUILL_TRANSLATE_NOOP("SerialPort", "waiting to write to %1 failed (%2)");
    // Drain leaves the switch for the return below it, so every path yields a format; with no
    // default, a compiler can warn about a step added without its text.
    case PortStep::Drain: break;
  }
  return QUILL_TRANSLATE_NOOP("SerialPort", "waiting for %1 to send failed (%2)");
}

}  // namespace

Message noSuchDeviceText(const std::string& devicePath) {
  return portText(QUILL_TRANSLATE_NOOP("SerialPort", "There is no device %1.")).arg(devicePath);
}

Message portInUseText(const std::string& devicePath, const Message& holder) {
  // An empty holder takes a format without brackets, so no "()" is shown.
  if (holder.empty())
    return portText(QUILL_TRANSLATE_NOOP("SerialPort", "%1 is in use by another program.")).arg(devicePath);
  return portText(QUILL_TRANSLATE_NOOP("SerialPort", "%1 is in use by another program (%2)."))
      .arg(devicePath)
      .arg(holder);
}

Message permissionDeniedText(const std::string& devicePath, const std::string& group) {
  return portText(QUILL_TRANSLATE_NOOP("SerialPort", "Permission denied on %1: join the group '%2' and log in again."))
      .arg(devicePath)
      .arg(group);
}

Message openRefusedText(const std::string& devicePath, const std::string& reason) {
  // The format adds the full stop, so the reason should come without one.
  return portText(QUILL_TRANSLATE_NOOP("SerialPort", "%1: %2.")).arg(devicePath).arg(reason);
}

Message notSerialDeviceText(const std::string& devicePath) {
  return portText(QUILL_TRANSLATE_NOOP("SerialPort", "%1 is not a serial device")).arg(devicePath);
}

Message portNotOpenText(const std::string& devicePath, const std::string& reason) {
  if (reason.empty()) return portText(QUILL_TRANSLATE_NOOP("SerialPort", "%1 is not open")).arg(devicePath);
  return portText(QUILL_TRANSLATE_NOOP("SerialPort", "%1 is not open (%2)")).arg(devicePath).arg(reason);
}

Message portStepFailedText(PortStep step, const std::string& devicePath, const std::string& reason) {
  return portText(stepFailedFormat(step)).arg(devicePath).arg(reason);
}

Message writeStallText(const std::string& devicePath) {
  return portText(QUILL_TRANSLATE_NOOP("SerialPort", "writing to %1 made no progress for %2 seconds"))
      .arg(devicePath)
      .arg(std::to_string(kWriteStallLimitMs / 1000));
}

std::string lowLatencyText(LowLatency mode) {
  switch (mode) {
    case LowLatency::AlreadyOn: return "low latency: already on";
    case LowLatency::SwitchedOn: return "low latency: switched on until close";
    case LowLatency::Refused: return "low latency: refused by the driver";
    // Unsupported lands here; these trace words are plain strings, not marked for translation.
    default: return "low latency: not supported by the driver";
  }
}

}  // namespace quill
