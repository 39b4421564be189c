// Helpers shared by the table tests: fixtures, scratch folders, whole files.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "channel_table.h"

namespace quill::test {

inline std::string fixturePath(const std::string& name) {
  return std::string(QUILL_SOURCE_DIR) + "/tests/table/fixtures/" + name;
}

// Empty for anything that is not a readable regular file.
inline std::string readBytes(const std::string& path) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return {};
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline bool fileExists(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(std::filesystem::symlink_status(path, error));
}

// The names in a folder, sorted.
inline std::vector<std::string> listFolder(const std::string& dir) {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// A fresh folder in the temporary folder, removed with its contents at the
// end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    namespace fs = std::filesystem;
    std::random_device seed;
    std::mt19937_64 random(seed());
    const fs::path base = fs::temp_directory_path();
    for (;;) {
      const fs::path candidate = base / ("quill-table-" + std::to_string(random() % 1000000000));
      std::error_code error;
      if (fs::create_directory(candidate, error)) {
        path_ = candidate.generic_string();
        break;
      }
      if (error) throw std::filesystem::filesystem_error("scratch folder", candidate, error);
    }
    // Lets an unprivileged child in.
    fs::permissions(path_, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                               fs::perms::others_read | fs::perms::others_exec);
  }
  ~ScratchDir() { removeTree(path_); }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  // Folders a test locked are opened up again first.
  static void removeTree(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code error;
    if (fs::is_directory(fs::symlink_status(path, error))) {
      fs::permissions(path, fs::perms::owner_all, fs::perm_options::add, error);
      for (const std::string& name : listFolder(path)) removeTree(path + "/" + name);
    }
    fs::remove(path, error);
  }
  std::string path_;
};

// All cells of rows 0 to 300 and the description, for before/after comparisons.
inline std::string snapshot(const ChannelTable& table) {
  std::ostringstream out;
  out << table.description() << '\n';
  for (int row = 0; row < kRowCount; ++row) {
    for (int col = 0; col < kColumnCount; ++col) out << table.cell(col, row) << '\x1f';
    out << '\n';
  }
  return out.str();
}

// A row filled in grid column order.
inline void setRow(ChannelTable& table, int row, const std::vector<std::string>& cells) {
  for (int col = 0; col < kColumnCount && col < static_cast<int>(cells.size()); ++col) {
    table.setCell(col, row, cells[col]);
  }
}

inline std::vector<std::string> rowCells(const ChannelTable& table, int row) {
  std::vector<std::string> cells;
  for (int col = 0; col < kColumnCount; ++col) cells.push_back(table.cell(col, row));
  return cells;
}

}  // namespace quill::test
