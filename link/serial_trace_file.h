// Opens the file a serial trace goes to, per platform.
#pragma once

#include <cstdio>
#include <string>

namespace quill {

// A wrong name must not write into a port or a pipe: only a regular file (new
// or existing, emptied) becomes the trace. nullptr with the reason otherwise.
std::FILE* openTraceFile(const std::string& path, std::string* error);

}  // namespace quill
