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

// How long the meter takes to answer, in milliseconds; the waits last this long.
constexpr uint32_t kShellPromptWaitMs = 1000;  // the prompt, after the escape code and after each line
constexpr uint32_t kSyncWaitMs = 20000;        // "sync" until the prompt
constexpr uint32_t kRebootWaitMs = 20000;      // "reboot" until the greeting
// One try at the loader prompt: a prompt split over two tries is not taken.
constexpr uint32_t kLoaderPromptTryMs = 10000;
constexpr uint32_t kLoaderStartPauseMs = 800;  // start byte until the image
constexpr uint32_t kFlashGreetingWaitMs = 12 * 60 * 1000;  // the image's last byte until the greeting

// How long the firmware updates take, as their users are told.
constexpr int64_t kMainFirmwareLeastMs = 7 * 60 * 1000;
constexpr int64_t kMainFirmwareMostMs = 10 * 60 * 1000;
constexpr int64_t kSlaveFirmwareMostMs = 1 * 60 * 1000;

}  // namespace quill::meter
