// Who else has a serial device: flock and TIOCEXCL stop only programs that
// honour them (and TIOCEXCL never stops root), so the processes' open
// descriptors and the UUCP lock files are asked as well.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "message.h"

namespace quill {

struct PortHolder {
  int pid = 0;           // 0 when a lock file names no readable process id
  std::string program;   // short program name, empty when not visible
  std::string lockFile;  // set when a lock file gave the holder away
};

// Where UUCP-style lock files ("LCK..ttyUSB0") are kept on Linux.
std::vector<std::string> defaultLockFolders();

// The first other process that has `devicePath` open (any path to the same
// device counts), or that holds a live lock file for it in `lockFolders`.
// Our own process, a lock file of a dead process, and the process holding
// the master side of a pseudo-terminal (the line's far end) do not count.
// Processes whose descriptors we may not see are missed.
std::optional<PortHolder> findPortHolder(const std::string& devicePath,
                                         const std::vector<std::string>& lockFolders);

// The cause line for a port held by `holder`.
Message portHeldText(const std::string& devicePath, const std::optional<PortHolder>& holder);

// The lock file names a device goes by: "LCK..ttyUSB0", and for a device in
// a folder under /dev "LCK..pts_3".
std::string lockFileName(const std::string& devicePath);

}  // namespace quill
