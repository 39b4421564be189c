#include "editor_lock.h"

namespace quill::cli {

// The editor runs on Linux only; nothing on Windows takes its lock.
std::string editorHoldingProblem(const std::string&) { return {}; }

}  // namespace quill::cli
