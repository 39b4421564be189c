// A fresh folder per test, removed with everything in it afterwards; and
// whole-file helpers.
#pragma once

#include <string>

namespace quill {

class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// Makes `dir` the current folder while it lives.
class InFolder {
 public:
  explicit InFolder(const std::string& dir);
  ~InFolder();

 private:
  std::string old_;
};

std::string ReadFile(const std::string& path);
void WriteFile(const std::string& path, const std::string& bytes);
bool FileExists(const std::string& path);

}  // namespace quill
