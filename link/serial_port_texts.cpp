#include "serial_port_texts.h"

#include "serial_port.h"

namespace quill {

std::string noSuchDeviceText(const std::string& devicePath) { return "There is no device " + devicePath + "."; }

std::string portInUseText(const std::string& devicePath, const std::string& holder) {
  std::string text = devicePath + " is in use by another program";
  if (!holder.empty()) text += " (" + holder + ")";
  return text + ".";
}

std::string permissionDeniedText(const std::string& devicePath, const std::string& group) {
  return "Permission denied on " + devicePath + ": join the group '" + group + "' and log in again.";
}

std::string openRefusedText(const std::string& devicePath, const std::string& reason) {
  return devicePath + ": " + reason + ".";
}

std::string notSerialDeviceText(const std::string& devicePath) { return devicePath + " is not a serial device"; }

std::string portNotOpenText(const std::string& devicePath) { return devicePath + " is not open"; }

std::string portStepFailedText(PortStep step, const std::string& devicePath, const std::string& reason) {
  std::string what;
  switch (step) {
    case PortStep::ReadSettings: what = "reading the settings of " + devicePath; break;
    case PortStep::ApplySettings: what = "setting up " + devicePath; break;
    case PortStep::Read: what = "reading " + devicePath; break;
    case PortStep::Write: what = "writing to " + devicePath; break;
    case PortStep::WaitToWrite: what = "waiting to write to " + devicePath; break;
    case PortStep::Drain: what = "waiting for " + devicePath + " to send"; break;
  }
  return what + " failed (" + reason + ")";
}

std::string writeStallText(const std::string& devicePath) {
  return "writing to " + devicePath + " made no progress for " + std::to_string(kWriteStallLimitMs / 1000) +
         " seconds";
}

std::string lowLatencyText(LowLatency mode) {
  switch (mode) {
    case LowLatency::AlreadyOn: return "low latency: already on";
    case LowLatency::SwitchedOn: return "low latency: switched on until close";
    case LowLatency::Refused: return "low latency: refused by the driver";
    default: return "low latency: not supported by the driver";
  }
}

}  // namespace quill
