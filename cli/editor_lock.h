// Whether a running editor has a file open as its working file.
#pragma once

#include <string>

namespace quill::cli {

// Why `path` must not be written now: a running editor holds it as its
// working file (the editor's lock file beside it is locked). "" otherwise.
std::string editorHoldingProblem(const std::string& path);

}  // namespace quill::cli
