/*
 * Carries whole channel lists between the working file and files chosen by the user. Opening
 * writes the chosen bytes to the working file first and fills the table from them only if that
 * succeeded. Saving under another name copies the working file, so edits still in the table alone
 * are not included.
 */
#include "list_files.h"

#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>
#include <vector>

#include "list_lock.h"

namespace quill {

std::string currentDirectory() {
  std::vector<char> buffer(4096);
  for (;;) {
    if (getcwd(buffer.data(), buffer.size())) return buffer.data();
    // ERANGE means the buffer was too small. It doubles from 4096 to 2097152 bytes at most; any
    // other error gives up at once.
    if (errno != ERANGE || buffer.size() > (1u << 20)) return {};
    buffer.resize(buffer.size() * 2);
  }
}

Message listOpenElsewhereText(const std::string& folder, long long pid) {
  return Message(kListLockTexts,
                 QUILL_TRANSLATE_NOOP("ListLock", "The channel list in %1 is already open in another editor (process %2)."))
      .arg(folder)
      .arg(std::to_string(pid));
}

std::string workingFilePath(const std::string& startDir) {
  std::string dir = startDir;
  if (dir.empty() || dir[0] != '/') {
    std::string cwd = currentDirectory();
    // A folder that was removed has no path: never fall back to the root.
    if (cwd.empty()) return {};
    if (cwd.back() != '/') cwd += '/';
    dir = cwd + dir;
  }
  if (dir.empty() || dir.back() != '/') dir += '/';
  return dir + kWorkingFileName;
}

OpenResult openListFile(const std::string& chosen, const std::string& workingFile,
                        ChannelTable& table) {
  std::string bytes;
  OpenResult result;
  result.file = readWholeFile(chosen, bytes);
  return result.file.ok ? openListBytes(bytes, workingFile, table) : result;
}

OpenResult openListBytes(std::string_view bytes, const std::string& workingFile,
                         ChannelTable& table) {
  OpenResult result;
  result.file = replaceFileContents(workingFile, bytes);
  // After a failed write the table is not touched and `load` keeps its defaults.
  if (result.file.ok) result.load = loadListFromBytes(bytes, table);
  return result;
}

bool isSameFile(const std::string& a, const std::string& b) {
  std::error_code error;
  // With an error_code, a missing file gives false instead of an exception.
  return !a.empty() && !b.empty() && std::filesystem::equivalent(a, b, error) && !error;
}

FileResult saveListAs(const std::string& workingFile, const std::string& chosen) {
  return copyFileOver(workingFile, chosen);
}

}  // namespace quill
