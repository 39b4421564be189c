// Loading the slave microcontroller's firmware (*.hex): the meter's line is
// passed through to the slave's bootloader and an outside programmer takes
// the port over until it lets go of it again.
#pragma once

#include <string>

#include "meter_operation.h"

namespace quill {

class LinkUi;
class SerialLink;

struct SlaveProgrammer {
  std::string command = "tinybldWin.exe";  // looked up on PATH
  std::string settingsFile = "tinybld.ini";  // in the current folder
};

// Called right after link.OpenPort(...).
FirmwareReport UpdateSlaveFirmware(SerialLink& link, LinkUi& ui, const SlaveProgrammer& programmer = {});

}  // namespace quill
