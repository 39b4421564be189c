// PORT on the command line: COM1 to COM8 in any case, or a device path.
#pragma once

#include <string>

namespace quill::cli {

// Takes the COMn choices of the editor's "Serial ports…" from the user's
// settings file, once per run; a file that may not be read is warned about
// once on standard error, and the ports keep their defaults. The functions
// below that map PORT call it themselves.
void usePortSettings();

// The name the link takes: "com3" becomes "COM3"; anything else stays.
std::string portName(const std::string& given);

// Empty when PORT may be a serial device; otherwise the usage problem, such as
// "'image.bin' is not a serial device". Looks, without opening anything, at
// the device PORT opens (COMn as mapped).
std::string portProblem(const std::string& given);

// "COM1 (/dev/ttyUSB0)" or just the path when PORT was one.
std::string portDescription(const std::string& given);

}  // namespace quill::cli

namespace quill {
class SerialLink;
}

namespace quill::cli {

class TerminalUi;

// Opens PORT on the link with the tool's own words for a failure: a device
// that is no terminal is a usage error (64), any other failure exit status 1.
// kExitOk (0) once the port is open.
int openPort(SerialLink& link, TerminalUi& ui, const std::string& command, const std::string& given);

}  // namespace quill::cli
