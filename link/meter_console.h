// Everything the meter's serial console is known to speak, in one place.
#pragma once

#include <cstdint>

namespace quill::meter {

constexpr int kBaudRate = 115200;

// Root shell.
constexpr const char* kShellEscape = "+++TERMX\r";
constexpr const char* kShellPrompt = "root@vmq:~# ";  // 12 characters
constexpr const char* kReceiveListCommand = "rx /flash/tuning.csv\r";
constexpr const char* kReceiveFavouritesCommand = "rx /flash/favourites.csv\r";
constexpr const char* kLineEnd = "\r";
constexpr const char* kSyncCommand = "sync\r";
constexpr const char* kRebootCommand = "reboot\r";
constexpr const char* kExitCommand = "exit\r";
constexpr const char* kSlavePassThrough = "+++AUX\r";
constexpr const char* kGreeting = "Welcome";

// Main firmware loader.
constexpr const char* kLoaderPrompt = "Flash?";
constexpr uint8_t kLoaderStartByte = 0x55;
constexpr uint8_t kLoaderAck = '+';
constexpr int kFirmwareChunkSize = 4734;

}  // namespace quill::meter
