/*
 * Stands between the PORT word a user types and the serial link: it evens out COM names, finds the
 * device behind them and words the problems. portProblem only looks at the file type, while
 * openPort opens the link and turns the outcome into an exit status. Both, like portDescription,
 * call usePortSettings first, so the port choices are loaded before a device path is looked up.
 */
#include "port_check.h"

#include <sys/stat.h>

#include <cctype>
#include <cstdio>

#include "commands.h"
#include "port_names.h"
#include "port_settings_file.h"
#include "serial_link.h"
#include "serial_port.h"
#include "terminal_ui.h"

namespace quill::cli {

namespace {

std::string notSerialText(const std::string& given, const std::string& device) {
  std::string text = "'" + given + "' is not a serial device";
  if (device != given) text += " (it names " + device + ")";
  return text;
}

}  // namespace

void usePortSettings() {
  static bool used = false;
  if (used) return;
  // Set before loading, so a failed load warns once and is not tried again.
  used = true;
  const std::string problem = loadPortChoices().english();
  if (!problem.empty()) std::fprintf(stderr, "quill-list: warning: %s\n", problem.c_str());
}

std::string portName(const std::string& given) {
  // "COM" and at least one digit make four characters.
  if (given.size() < 4) return given;
  std::string upper;
  for (char c : given.substr(0, 3)) upper += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  if (upper != "COM") return given;
  // Digits only: "com12" becomes "COM12", while "comX" comes back as typed.
  for (size_t i = 3; i < given.size(); ++i)
    if (!std::isdigit(static_cast<unsigned char>(given[i]))) return given;
  return upper + given.substr(3);
}

std::string portDescription(const std::string& given) {
  usePortSettings();
  const std::string name = portName(given);
  const std::string device = portDevicePath(name);
  return device == name ? name : name + " (" + device + ")";
}

std::string portProblem(const std::string& given) {
  usePortSettings();
  const std::string device = portDevicePath(portName(given));
  struct stat info {};
  // A missing device is the link's to report: an adapter may be unplugged.
  if (::stat(device.c_str(), &info) != 0 || S_ISCHR(info.st_mode)) return "";
  return notSerialText(given, device);
}

int openPort(SerialLink& link, TerminalUi& ui, const std::string& command, const std::string& given) {
  usePortSettings();
  const std::string name = portName(given);
  // Messages are held back during the open so that they can be printed below with the command's
  // name.
  ui.setQuiet(true);
  link.OpenPort(name);
  ui.setQuiet(false);
  const std::vector<std::string> held = ui.heldMessages();
  if (link.isOpen()) {
    // Warnings of an open that worked (settings the device would not take).
    for (const std::string& m : held) std::fprintf(stderr, "quill-list: %s: %s\n", command.c_str(), m.c_str());
    return kExitOk;
  }
  const std::string device = portDevicePath(name);
  // The link's error is recognised by its text, built from the same device path; this case counts
  // as wrong arguments, others as a failed operation.
  if (link.lastOpenError() == notSerialDeviceText(device)) {
    return usageError(command, notSerialText(given, device));
  }
  std::fprintf(stderr, "quill-list: %s: cannot open %s: %s\n", command.c_str(), portDescription(given).c_str(),
               link.lastOpenError().english().c_str());
  return kExitFailed;
}

}  // namespace quill::cli
