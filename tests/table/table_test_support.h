// Helpers shared by the table tests: fixtures, scratch folders, whole files.
#pragma once

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "channel_table.h"

namespace quill::test {

inline std::string fixturePath(const std::string& name) {
  return std::string(QUILL_SOURCE_DIR) + "/tests/table/fixtures/" + name;
}

// Empty for anything that is not a readable regular file.
inline std::string readBytes(const std::string& path) {
  struct stat st;
  if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return {};
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

inline void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

inline bool fileExists(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0;
}

inline std::vector<std::string> listFolder(const std::string& dir) {
  std::vector<std::string> names;
  if (DIR* d = opendir(dir.c_str())) {
    while (dirent* e = readdir(d)) {
      std::string name = e->d_name;
      if (name != "." && name != "..") names.push_back(name);
    }
    closedir(d);
  }
  return names;
}

// A fresh folder under /tmp, removed with its contents at the end of the test.
class ScratchDir {
 public:
  ScratchDir() {
    char templ[] = "/tmp/quill-table-XXXXXX";
    path_ = mkdtemp(templ);
    chmod(path_.c_str(), 0755);  // lets an unprivileged child in
  }
  ~ScratchDir() { removeTree(path_); }
  const std::string& path() const { return path_; }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  static void removeTree(const std::string& path) {
    struct stat st;
    if (lstat(path.c_str(), &st) != 0) return;
    if (S_ISDIR(st.st_mode)) {
      chmod(path.c_str(), 0755);
      for (const std::string& name : listFolder(path)) removeTree(path + "/" + name);
      rmdir(path.c_str());
    } else {
      unlink(path.c_str());
    }
  }
  std::string path_;
};

// Runs fn in a child process and returns what it returned. Limits set by fn
// stay in the child. With dropRoot the child gives up root rights first
// (tests run as root, and root writes anywhere).
inline std::string runInChild(const std::function<std::string()>& fn, bool dropRoot) {
  int fds[2];
  if (pipe(fds) != 0) return "pipe failed";
  pid_t pid = fork();
  if (pid == 0) {
    close(fds[0]);
    if (dropRoot && geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    std::string out = fn();
    ssize_t ignored = write(fds[1], out.data(), out.size());
    (void)ignored;
    _exit(0);
  }
  close(fds[1]);
  std::string out;
  char buffer[256];
  ssize_t n;
  while ((n = read(fds[0], buffer, sizeof buffer)) > 0) out.append(buffer, n);
  close(fds[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "child failed";
  return out;
}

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
