// A private temporary folder for the files a command writes on the way (the
// checked list, the favourites file); it goes, with them, when the command ends,
// so nothing is left in the current folder.
#pragma once

#include <string>
#include <vector>

namespace quill::cli {

class ScratchFolder {
 public:
  ScratchFolder();
  ~ScratchFolder();
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  bool made() const { return !path_.empty(); }
  const std::string& error() const { return error_; }
  // Every file the command may write here, removed with the folder.
  std::string file(const std::string& name);

 private:
  std::string path_;
  std::string error_;
  std::vector<std::string> files_;
};

}  // namespace quill::cli
