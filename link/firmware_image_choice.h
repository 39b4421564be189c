// The start both firmware updates share: the user picks the image and agrees
// to the instructions.
#pragma once

#include <optional>
#include <string>

#include "link_ui.h"
#include "meter_operation.h"
#include "read_only_file.h"

namespace quill {

class SerialLink;

// The chosen path. Without one the run is over: no port, or the user
// cancelled (port closed, status line cleared); *report says which.
std::optional<std::string> chooseFirmwareImage(SerialLink& link, LinkUi& ui,
                                               const OpenFileRequest& request,
                                               const std::string& confirmText, FirmwareReport* report);

struct FirmwareImage {
  ReadOnlyFile file;    // open when ok; closes itself
  std::string problem;  // the report's words when not ok
  bool ok() const { return problem.empty(); }
};

// Opens the chosen image without waiting: only a regular file that is not
// empty, so a FIFO or a device named as the image can neither hang the update
// nor stream for ever. When it cannot be used the user has been told, and the
// problem says why ("cannot <failedVerb> PATH: why", "PATH is empty").
FirmwareImage openFirmwareImage(LinkUi& ui, const std::string& path, const char* failedVerb);

}  // namespace quill
