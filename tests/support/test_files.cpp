/*
 * Reads, writes and lists whole files for the tests. A failed read gives an empty result instead
 * of an error, so a test that must tell an empty file from a missing one has to ask fileExists as
 * well.
 */
#include "test_files.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "file_io.h"

namespace quilltest {

std::string readFile(const std::string& path) {
  std::string bytes;
  if (!quill::readWholeFile(path, bytes).ok) return {};
  return bytes;
}

std::vector<uint8_t> readFileBytes(const std::string& path) {
  const std::string bytes = readFile(path);
  return {bytes.begin(), bytes.end()};
}

void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

bool fileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

std::vector<std::string> listFolder(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code error;
  // When the folder cannot be opened the iterator equals the end, so the list comes back empty.
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace quilltest
