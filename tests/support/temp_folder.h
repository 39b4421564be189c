// Scratch folders for tests: a fresh one per object, removed with all it
// holds, and a guard that makes a folder the current one while it lives.
#pragma once

#include <string>

namespace quilltest {

class TempFolder {
 public:
  // `prefix` names the folder in the system's temporary folder, so a folder
  // left by a killed test says which test left it.
  explicit TempFolder(const std::string& prefix = "quill-test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }
  std::string operator/(const std::string& name) const { return file(name); }

 private:
  std::string path_;
};

class InFolder {
 public:
  explicit InFolder(const std::string& dir);
  ~InFolder();
  InFolder(const InFolder&) = delete;
  InFolder& operator=(const InFolder&) = delete;

 private:
  std::string previous_;
};

// A fresh folder that is also the current folder while it lives.
class CurrentTempFolder : public TempFolder {
 public:
  explicit CurrentTempFolder(const std::string& prefix = "quill-test") : TempFolder(prefix), in_(path()) {}

 private:
  InFolder in_;
};

}  // namespace quilltest
