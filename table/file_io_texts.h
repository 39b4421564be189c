// Texts and checks that every platform's file_io form shares.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "file_io.h"

namespace quill::file_io_detail {

// A path that is something other than a regular file; `kind` says what,
// e.g. "a FIFO (named pipe)".
FileResult notRegularKind(const std::string& kind);

FileResult tooLarge(uint64_t limit);

// The process id in `name` when it is a temporary file of replaceFileContents
// for the file `targetName` (`targetName.tmp-PID-N`, both numbers decimal).
std::optional<unsigned long> temporaryFileProcess(std::string_view name, std::string_view targetName);

}  // namespace quill::file_io_detail
