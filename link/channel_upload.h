// Sending the channel list to the meter: favourites file, root shell,
// two XMODEM transfers into /flash, sync, reboot, greeting.
#pragma once

#include <string>

#include "meter_operation.h"

namespace quill {

class LinkUi;
class SerialLink;

// Title of the upload's progress window.
constexpr const char* kUploadProgressTitle = QUILL_TRANSLATE_NOOP("MeterOperations", "Send channel list");

// Called right after link.OpenPort(...); ok when both files were accepted and
// the meter greeted after its restart. Reads the working file once, at the
// start, and sends those bytes; the favourites count is that list's entries
// in use. The progress window shows the
// step and the bytes of the current file; its Cancel ends the upload at the
// next step. A list the meter did not take is followed by no favourites, but
// by sync and restart all the same. After a failure, the first wait that runs
// out ends the upload. Every end closes the port and tells the user how the
// upload ended and what the meter holds now.
UploadReport SendChannelList(SerialLink& link, LinkUi& ui, const std::string& workingFilePath,
                             const std::string& favouritesPath = "favourites.lst");

}  // namespace quill
