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
// cancelled (port closed, status line cleared); *report says which. The
// confirmation is `confirmText` with imageLine() as its last value.
std::optional<std::string> chooseFirmwareImage(SerialLink& link, LinkUi& ui,
                                               const OpenFileRequest& request,
                                               const Message& confirmText, FirmwareReport* report);

// Which image goes where, for the confirmation: "Image: PATH (20480 bytes),
// on COM1 (/dev/ttyUSB0)." A file that cannot be read has no size here; the
// update says why once it opens it.
Message imageLine(const std::string& path, const std::string& port);

struct FirmwareImage {
  ReadOnlyFile file;    // open when ok; closes itself
  std::string problem;  // the report's words when not ok
  Message box;          // what the user is to be told when not ok
  bool ok() const { return problem.empty(); }
};

// Opens the chosen image without waiting: only a regular file that is not
// empty, so a FIFO or a device named as the image can neither hang the update
// nor stream for ever. When it cannot be used, the box says so to the user and
// the problem says why ("cannot <failedVerb> PATH: why", "PATH is empty").
FirmwareImage openFirmwareImage(const std::string& path, const char* failedVerb);

}  // namespace quill
