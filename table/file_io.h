// Whole-file reads and the one safe way this program replaces a file:
// write a temporary file in the same folder, sync it, rename it over the target.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "message.h"

namespace quill {

struct FileResult {
  bool ok = true;
  std::string reason;  // plain words, e.g. "Permission denied"; empty when ok
  Message message;     // the same words for a window to translate

  // The system's own words, shown as they are.
  static FileResult failure(std::string why) { return failure(Message::verbatim(std::move(why))); }
  static FileResult failure(Message why) {
    std::string english = why.english();
    return {false, std::move(english), std::move(why)};
  }
};

// The system's plain-words text for an errno value, independent of the locale.
std::string errnoText(int error);

// No channel list or firmware image comes near this; anything larger is not
// one (a runaway device, a wrong file) and is refused before it is read.
constexpr uint64_t kMaxInputFileBytes = 64ull << 20;

// Opens a regular file for reading without ever waiting: a FIFO or a device
// is refused before anything is read from it, and so is a file larger than
// `limit`. On success fd is open (the caller closes it) and size is its length.
FileResult openRegularFileForReading(const std::string& path, uint64_t limit, int& fd,
                                     uint64_t& size);

// Reads the whole of a regular file (see openRegularFileForReading).
FileResult readWholeFile(const std::string& path, std::string& bytes,
                         uint64_t limit = kMaxInputFileBytes);

// Reads what fd gives until its end (a pipe, standard input), refusing more
// than `limit` bytes as readWholeFile does; fd stays open.
FileResult readAllFrom(int fd, std::string& bytes, uint64_t limit = kMaxInputFileBytes,
                       uint64_t sizeHint = 0);

// Makes the file at path hold exactly bytes. On failure the file keeps its
// former contents (or stays absent) and no temporary file is left behind.
// A path that is a symbolic link replaces the file the link points to.
// Only a regular file is ever replaced: a device, FIFO, socket or folder at
// the path (after links) is refused and left as it is.
FileResult replaceFileContents(const std::string& path, std::string_view bytes);

// Removes what replaceFileContents left beside target when its process was
// killed before the rename: regular files named `NAME.tmp-PID-N` after
// target's name, of processes that no longer run. Nothing else in the folder
// is touched.
void removeLeftoverTemporaries(const std::string& target);

// True only when nothing is at path (nor at a link's end): no file, folder
// or device. A path that cannot be looked at is not absent.
bool pathIsAbsent(const std::string& path);

// Copies src over dst. dst changes only when every byte of src was read and
// written; src == dst leaves the file as it was.
FileResult copyFileOver(const std::string& src, const std::string& dst);

}  // namespace quill
