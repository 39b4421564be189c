// Open and Save as: channel list files moved in and out of the working file.
#pragma once

#include <string>
#include <string_view>

#include "channel_table.h"
#include "file_io.h"
#include "list_reader.h"

namespace quill {

constexpr const char* kWorkingFileName = "tuning.tmp";
// Beside the working file for as long as an editor has it open: a second
// editor, or quill-list, writing the same file would undo the first one's work.
constexpr const char* kWorkingFileLockName = ".tuning.tmp.lock";

// Why a second writer of the working file in `folder` is refused.
Message listOpenElsewhereText(const std::string& folder, long long pid);

// The working file in startDir (made absolute against the current directory).
// Build it once at start: later changes of the current directory do not move it.
// Empty when a relative startDir meets a current directory that no longer exists.
std::string workingFilePath(const std::string& startDir);

// The current directory, empty if it cannot be found.
std::string currentDirectory();

struct OpenResult {
  FileResult file;  // why the chosen file could not be copied in
  LoadResult load;  // the reload of the working file, when it was copied
  bool ok() const { return file.ok; }
};

// Copies the chosen file over the working file, then loads it into the table.
// On failure the working file and the table stay as they were.
OpenResult openListFile(const std::string& chosen, const std::string& workingFile,
                        ChannelTable& table);
// The same for a chosen file's bytes that were read already.
OpenResult openListBytes(std::string_view bytes, const std::string& workingFile,
                         ChannelTable& table);

// Whether both paths name one existing file (device and inode), whatever
// links or spellings lead there.
bool isSameFile(const std::string& a, const std::string& b);

// Copies the working file to the chosen file. Without a working file nothing
// is created. The table is not involved.
FileResult saveListAs(const std::string& workingFile, const std::string& chosen);

}  // namespace quill
