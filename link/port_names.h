// Which device a menu's port name opens.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quill {

constexpr int kPortCount = 8;  // COM1..COM8 in the menus

// "COMn" opens the device named by the environment variable QUILL_COMn when it
// is set and not empty, otherwise the device chosen for it in "Serial ports…"
// (setPortChoice), otherwise the system's own port n
// (systemPortDevice). A name that starts with '/' is a
// device path already. Anything else is returned unchanged.
// The editor shows the result in a port item's status tip.
std::string portDevicePath(const std::string& portName);

// The device chosen for COMn (1..kPortCount); empty: none.
void setPortChoice(int port, const std::string& devicePath);
std::string portChoice(int port);
// Whether QUILL_COMn decides for COMn, whatever was chosen.
bool portSetByEnvironment(int port);

// The ports n (1..kPortCount) whose COMn opens `devicePath` (the same
// device through another name counts too), in order.
std::vector<int> portsOpening(const std::string& devicePath);

// The user's settings file that keeps the choices (the editor writes it with
// Qt's settings class): $XDG_CONFIG_HOME/quill-editor/quill-editor.conf, group
// kPortSettingsGroup, keys COM1..COM8.
std::string portSettingsPath();
inline constexpr const char* kPortSettingsGroup = "ports";

// The settings file is read only when it is a regular file of at most this
// size: a FIFO there would hold the start, a huge file delay it.
inline constexpr uint64_t kMaxPortSettingsBytes = 1u << 20;

// Reads the settings file into `text` without ever waiting. Empty when it was
// read or is absent (text empty then), otherwise why it may not be read:
// "Not a regular file: it is a FIFO (named pipe)", "it is larger than 1 MiB".
std::string readPortSettings(const std::string& settingsPath, std::string& text);
// "the settings file PATH is not read (WHY); COM1 to COM8 open their default devices"
std::string portSettingsNotReadText(const std::string& settingsPath, const std::string& why);

// Reads the choices from that file without Qt (quill-list), each value as
// Qt's settings class reads it. A missing file or one that may not be read
// leaves every port at its default: the result is portSettingsNotReadText
// then, and empty otherwise.
std::string loadPortChoices(const std::string& settingsPath = portSettingsPath());

// The system's device for port n: /dev/ttyS<n-1> on POSIX, COMn on Windows.
std::string systemPortDevice(int number);

}  // namespace quill
