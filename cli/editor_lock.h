// quill-list writes a list only while it holds the list's lock: never while an
// editor has it as its working file, and one quill-list after another.
#pragma once

#include <string>

namespace quill::cli {

// Holds the lock of the list file `path` until quill-list ends (waiting a
// while for another quill-list that holds it). kExitOk, also where no lock
// can be made (the write then says what is wrong); otherwise the status once
// it has said why the list must not be written now.
int holdListForWriting(const std::string& path);

}  // namespace quill::cli
