// Texts and checks that every platform's file_io form shares.
#pragma once

#include <cstdint>
#include <string>

#include "file_io.h"

namespace quill::file_io_detail {

// A path that is something other than a regular file; `kind` says what,
// e.g. "a FIFO (named pipe)".
FileResult notRegularKind(const std::string& kind);

FileResult tooLarge(uint64_t limit);

}  // namespace quill::file_io_detail
