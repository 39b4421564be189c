/*
 * Gives a test its own folder under the system's temporary directory, and lets it work there as
 * the current folder. In OperationRig the TempDir is declared before the InFolder, so the old
 * current folder is restored before the temporary one is deleted.
 */
#include "temp_dir.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace quill {

TempDir::TempDir() {
  // mkdtemp() writes the unique name over the X's, so the string must be writable.
  std::string pattern = (std::filesystem::temp_directory_path() / "quill-ops-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempDir::~TempDir() {
  std::error_code ignored;
  // Owner rights come back first, because a test may have removed them and the folder could then
  // not be emptied. The error code overloads keep the destructor from throwing.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ignored);
  std::filesystem::remove_all(path_, ignored);
}

InFolder::InFolder(const std::string& dir) : old_(std::filesystem::current_path().string()) {
  std::filesystem::current_path(dir);
}

InFolder::~InFolder() {
  std::error_code ignored;
  std::filesystem::current_path(old_, ignored);
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream all;
  all << in.rdbuf();
  return all.str();
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool FileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

}  // namespace quill
