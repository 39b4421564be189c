// The start both firmware updates share: the user picks the image and agrees
// to the instructions.
#pragma once

#include <optional>
#include <string>

#include "link_ui.h"
#include "meter_operation.h"

namespace quill {

class SerialLink;

// The chosen path. Without one the run is over: no port, or the user
// cancelled (port closed, status line cleared); *report says which.
std::optional<std::string> ChooseFirmwareImage(SerialLink& link, LinkUi& ui,
                                               const OpenFileRequest& request,
                                               const char* confirmText, FirmwareReport* report);

// Shown when the chosen image cannot be read; names the file and the cause.
std::string ImageUnreadable(const std::string& path, const std::string& reason);
// Shown for an image of no bytes, before anything is sent.
std::string EmptyImageText(const std::string& path);

}  // namespace quill
