// Sending the channel list to the meter: favourites file, root shell,
// two XMODEM transfers into /flash, sync, reboot, greeting.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace quill {

class ChannelTable;
class LinkUi;
class SerialLink;

struct UploadReport {
  bool ok = false;      // both files accepted and the meter greeted after its restart
  std::string problem;  // the first thing that went wrong, in plain words
};

// Bytes of the current file the receiver has accepted so far; `what` is the
// status line text of that transfer. For the command line's progress bar.
using UploadProgress = std::function<void(const std::string& what, uint64_t done, uint64_t total)>;

// Called right after link.OpenPort(...). Sends the working file as it lies on
// disk; the favourites count comes from `table`.
UploadReport SendChannelList(SerialLink& link, LinkUi& ui, const ChannelTable& table,
                             const std::string& workingFilePath,
                             const std::string& favouritesPath = "favourites.lst",
                             const UploadProgress& progress = {});

}  // namespace quill
