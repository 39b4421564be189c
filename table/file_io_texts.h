// Texts and checks that every platform's file_io form shares.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "file_io.h"

namespace quill::file_io_detail {

// The context of the file errors in the translation template.
inline constexpr const char* kFileErrors = "FileErrors";

// A path that is something other than a regular file; `kind` says what,
// one of the k...Kind texts below.
FileResult notRegularKind(const char* kind);

inline constexpr const char* kFifoKind = QUILL_TRANSLATE_NOOP("FileErrors", "a FIFO (named pipe)");
inline constexpr const char* kCharacterDeviceKind = QUILL_TRANSLATE_NOOP("FileErrors", "a character device");
inline constexpr const char* kBlockDeviceKind = QUILL_TRANSLATE_NOOP("FileErrors", "a block device");
inline constexpr const char* kSocketKind = QUILL_TRANSLATE_NOOP("FileErrors", "a socket");
inline constexpr const char* kOtherKind = QUILL_TRANSLATE_NOOP("FileErrors", "not a plain file");

FileResult tooLarge(uint64_t limit);

// The process id in `name` when it is a temporary file of replaceFileContents
// for the file `targetName` (`targetName.tmp-PID-N`, both numbers decimal).
std::optional<unsigned long> temporaryFileProcess(std::string_view name, std::string_view targetName);

}  // namespace quill::file_io_detail
