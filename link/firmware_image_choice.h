// The start both firmware updates share: the user picks the image and agrees
// to the instructions.
#pragma once

#include <cstdint>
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
                                               const std::string& confirmText, FirmwareReport* report);

// Opens the chosen image without waiting: only a regular file that is not
// empty, so a FIFO or a device named as the image can neither hang the update
// nor stream for ever. On success fd is open (the caller closes it) and size
// is the image's length. Otherwise the user has been told, fd is closed, and
// the report's words come back ("cannot <failedVerb> PATH: why", "PATH is empty").
std::optional<std::string> OpenFirmwareImage(LinkUi& ui, const std::string& path, const char* failedVerb,
                                             int& fd, uint64_t& size);

}  // namespace quill
