// Whole-file reads and the one safe way this program replaces a file:
// write a temporary file in the same folder, sync it, rename it over the target.
#pragma once

#include <string>
#include <string_view>

namespace quill {

struct FileResult {
  bool ok = true;
  std::string reason;  // plain words, e.g. "Permission denied"; empty when ok

  static FileResult failure(std::string why) { return {false, std::move(why)}; }
};

// The system's plain-words text for an errno value, independent of the locale.
std::string errnoText(int error);

// Reads the whole file into bytes.
FileResult readWholeFile(const std::string& path, std::string& bytes);

// Makes the file at path hold exactly bytes. On failure the file keeps its
// former contents (or stays absent) and no temporary file is left behind.
// A path that is a symbolic link replaces the file the link points to.
FileResult replaceFileContents(const std::string& path, std::string_view bytes);

// Copies src over dst. dst changes only when every byte of src was read and
// written; src == dst leaves the file as it was.
FileResult copyFileOver(const std::string& src, const std::string& dst);

}  // namespace quill
