// The serial port's own words, shared by every port (POSIX, Windows) and the
// test fakes: why a device cannot be opened or used. Each names the device,
// ready to be shown to the user as a second line; the system's words (errno,
// a Windows error, who holds the port) go in as they are.
#pragma once

#include <string>

#include "message.h"

namespace quill {

enum class LowLatency;

// The context of the port's texts in the translation template.
inline constexpr const char* kSerialPortTexts = "SerialPort";
inline Message portText(const char* format) { return Message(kSerialPortTexts, format); }

// "There is no device /dev/ttyUSB0."
Message noSuchDeviceText(const std::string& devicePath);
// "/dev/ttyUSB0 is in use by another program." with `holder`, when known, in
// brackets before the full stop: "(picocom, process 4711)".
Message portInUseText(const std::string& devicePath, const Message& holder = {});
// "Permission denied on /dev/ttyUSB0: join the group 'dialout' and log in again."
Message permissionDeniedText(const std::string& devicePath, const std::string& group);
// Any other refusal of the open, with the system's reason: "COM3: The device is not ready."
Message openRefusedText(const std::string& devicePath, const std::string& reason);
// Why a path that exists was refused as a port (a file, a FIFO, /dev/null).
Message notSerialDeviceText(const std::string& devicePath);
// An operation on a port that is not open: "/dev/ttyUSB0 is not open", with
// the system's reason, when given, in brackets after it.
Message portNotOpenText(const std::string& devicePath, const std::string& reason = "");

// The steps of using an open port that can fail.
enum class PortStep { ReadSettings, ApplySettings, Read, Write, WaitToWrite, Drain };
// "reading /dev/ttyUSB0 failed (Input/output error)"
Message portStepFailedText(PortStep step, const std::string& devicePath, const std::string& reason);
// A write the driver took nothing of for kWriteStallLimitMs:
// "writing to /dev/ttyUSB0 made no progress for 5 seconds"
Message writeStallText(const std::string& devicePath);

// What the open got of the driver's low-latency mode, for the trace.
std::string lowLatencyText(LowLatency mode);

}  // namespace quill
