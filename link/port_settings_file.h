// The file that keeps the port choices of "Serial ports…" between runs:
// where it is, and how it is read without Qt and without ever waiting.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "message.h"

namespace quill {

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
Message readPortSettings(const std::string& settingsPath, std::string& text);
// "the settings file PATH is not read (WHY); COM1 to COM8 open their default devices"
Message portSettingsNotReadText(const std::string& settingsPath, const Message& why);

// "in the settings file PATH, COM3=@Variant(...) is not a device path; COM3
// opens its default device", for each entry "COMn=VALUE" (one or more).
Message portValuesNotReadText(const std::string& settingsPath, const std::vector<std::string>& entries);

// Reads the choices from that file without Qt's settings class, each value
// as that class reads it ("@ByteArray(...)" as its bytes). A missing file or
// one that may not be read leaves every port at its default: the result is
// portSettingsNotReadText then. A value that is no path ("@Variant(...)",
// a list) leaves its port at the default: the result is
// portValuesNotReadText then. Empty otherwise.
Message loadPortChoices(const std::string& settingsPath = portSettingsPath());

}  // namespace quill
