// The file rules on Windows: UTF-8 names reach the wide API, only disk files
// are read or replaced, and a failed replacement leaves the old file and no
// temporary file behind.
#include <windows.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "file_io.h"
#include "list_files.h"
#include "list_reader.h"
#include "list_writer.h"
#include "table_test_support.h"
#include "text_export.h"
#include "win32_text.h"

namespace quilltest {
namespace {

using namespace quill;

// The tests compare a target against these exact bytes afterwards, so a partial write or a changed
// line ending shows.
const std::string kOldList = "\"VERSION\";2;\"Old\";;;;;;;;;\n";

// Reads through the wide API only, so a name the narrow calls cannot spell still counts.
std::string readWide(const std::string& utf8Path) {
  // Other readers may hold the file, but the open fails while some handle still has it open for
  // writing.
  HANDLE h = CreateFileW(widen(utf8Path).c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr,
                         OPEN_EXISTING, 0, nullptr);
  // Whatever the reason for a failed open, the result is this marker, which keeps a file that
  // cannot be opened apart from an empty one.
  if (h == INVALID_HANDLE_VALUE) return "(absent)";
  std::string bytes;
  char buffer[4096];
  // At the end of a file ReadFile succeeds with n at 0, so success alone would loop forever: 5000
  // bytes arrive as 4096, then 904, then 0.
  DWORD n = 0;
  while (ReadFile(h, buffer, sizeof buffer, &n, nullptr) && n > 0) bytes.append(buffer, n);
  CloseHandle(h);
  return bytes;
}

// A failed ASSERT here leaves this helper alone, not the calling test, which goes on with its next
// line.
void writeWide(const std::string& utf8Path, const std::string& bytes) {
  HANDLE h = CreateFileW(widen(utf8Path).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
  ASSERT_NE(h, INVALID_HANDLE_VALUE);
  DWORD n = 0;
  ASSERT_TRUE(WriteFile(h, bytes.data(), static_cast<DWORD>(bytes.size()), &n, nullptr));
  CloseHandle(h);
}

// The folder's names through the wide API, as UTF-8.
std::vector<std::string> namesIn(const std::string& dir) {
  std::vector<std::string> names;
  WIN32_FIND_DATAW entry;
  HANDLE find = FindFirstFileW(widen(dir + "/*").c_str(), &entry);
  // A folder that cannot be listed gives the same empty result as one without files.
  if (find == INVALID_HANDLE_VALUE) return names;
  // FindFirstFileW has already filled entry, so the body runs once before the first FindNextFileW.
  do {
    const std::wstring name = entry.cFileName;
    if (name != L"." && name != L"..") names.push_back(narrow(name));
  } while (FindNextFileW(find, &entry));
  FindClose(find);
  // The system promises no order. Sorting goes by UTF-8 bytes, so expected lists must too: "Kanäle
  // 東京.lst" precedes "Kanäle.txt" because a space (0x20) is less than a dot (0x2E).
  std::sort(names.begin(), names.end());
  return names;
}

ChannelTable sampleTable() {
  ChannelTable table;
  table.setDescription("Kanäle");
  // The first field goes beyond ASCII like the description, so the round trips check the encoding
  // of the contents as well as of the names.
  setMemory(table, 0, {"Ümlaut Sat", "11778", "27500", "V", "3/4", "1", "1", "19.2", "E", "No",
                       "On", "0", "DVB"});
  return table;
}

TEST(WindowsFiles, NamesBeyondAsciiSaveLoadExportAndCopy) {
  TempFolder dir;
  // Western code pages have ü but not ✓, so a detour through a narrow call would lose part of this
  // name.
  const std::string folder = dir / "Liste ü ✓";
  ASSERT_TRUE(CreateDirectoryW(widen(folder).c_str(), nullptr));
  const std::string list = folder + "/Kanäle 東京.lst";
  ChannelTable table = sampleTable();
  // Serialized before the save, so the file is measured against what the table held beforehand.
  const std::string written = serializeList(table);
  SaveResult saved = saveList(list, table);
  ASSERT_TRUE(saved.ok()) << saved.file.reason;
  EXPECT_EQ(readWide(list), written);

  ChannelTable loaded;
  LoadResult load = loadList(list, loaded);
  ASSERT_TRUE(load.opened) << load.reason;
  EXPECT_EQ(snapshot(loaded), snapshot(table));

  const std::string text = folder + "/Kanäle.txt";
  ASSERT_TRUE(writeTextExport(text, table).ok);
  EXPECT_EQ(readWide(text), exportText(table));

  // saveListAs gets two paths and no table, so the copy has to match the saved file byte for byte.
  const std::string copy = folder + "/Köpie.lst";
  ASSERT_TRUE(saveListAs(list, copy).ok);
  EXPECT_EQ(readWide(copy), written);
  // The full list of names also shows a temporary file left by one of the three writes.
  EXPECT_EQ(namesIn(folder), (std::vector<std::string>{"Kanäle 東京.lst", "Kanäle.txt", "Köpie.lst"}));
}

// Each refusal: the reason given, the old contents kept, nothing left beside them.
TEST(WindowsFiles, RefusedReplacementsKeepTheOldFile) {
  TempFolder dir;
  const std::string readOnly = dir / "read-only.lst";
  writeWide(readOnly, kOldList);
  // The attribute has to follow the write: CREATE_ALWAYS with write access fails on a read-only
  // file.
  ASSERT_TRUE(SetFileAttributesW(widen(readOnly).c_str(), FILE_ATTRIBUTE_READONLY));
  const std::string folder = dir / "a folder.lst";
  ASSERT_TRUE(CreateDirectoryW(widen(folder).c_str(), nullptr));
  const std::string held = dir / "held.lst";
  writeWide(held, kOldList);
  const std::string missingFolder = dir / "no such folder/x.lst";

  struct Case {
    std::string path;
    std::string reason;  // a prefix of the reason
    std::string kept;
  };
  const std::vector<Case> cases = {
      {readOnly, "Permission denied", kOldList},
      {folder, "Is a directory", "(absent)"},
      {missingFolder, "No such file or directory", "(absent)"},
      {"", "No such file or directory", "(absent)"},
  };
  // Taken once the set-up is complete and compared after the last refusal, so it covers the
  // table's cases and the held file.
  const std::vector<std::string> before = namesIn(dir.path());
  for (const Case& c : cases) {
    FileResult result = replaceFileContents(c.path, "new contents");
    EXPECT_FALSE(result.ok) << c.path;
    // rfind from position 0 can match at the very start alone, which makes this a prefix test;
    // text after the prefix is free.
    EXPECT_EQ(result.reason.rfind(c.reason, 0), 0u) << c.path << ": " << result.reason;
    if (!c.path.empty() && c.path != folder) {
      EXPECT_EQ(readWide(c.path), c.kept) << c.path;
    }
  }

  // Another program holds the file without sharing: the move over it fails.
  HANDLE holder = CreateFileW(widen(held).c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
  ASSERT_NE(holder, INVALID_HANDLE_VALUE);
  FileResult whileHeld = replaceFileContents(held, "new contents");
  // Closed before the checks, since the share mode of 0 would make readWide fail and report
  // "(absent)".
  CloseHandle(holder);
  EXPECT_FALSE(whileHeld.ok);
  EXPECT_FALSE(whileHeld.reason.empty());
  EXPECT_EQ(readWide(held), kOldList);

  EXPECT_EQ(namesIn(dir.path()), before);
  // DeleteFileW refuses a read-only file, so the attribute goes before the folder is cleaned up.
  SetFileAttributesW(widen(readOnly).c_str(), FILE_ATTRIBUTE_NORMAL);
}

TEST(WindowsFiles, ReplacingKeepsNoTemporaryFileAndOverwritesInOneStep) {
  TempFolder dir;
  const std::string path = dir / "tuning.tmp";
  writeWide(path, kOldList);
  // Later rounds replace the result of the one before, and the first text is shorter than
  // kOldList, so a leftover tail would show.
  for (int round = 0; round < 3; ++round) {
    const std::string bytes = "round " + std::to_string(round) + "\n";
    ASSERT_TRUE(replaceFileContents(path, bytes).ok);
    EXPECT_EQ(readWide(path), bytes);
  }
  EXPECT_EQ(namesIn(dir.path()), std::vector<std::string>{"tuning.tmp"});
}

TEST(WindowsFiles, ReadingRefusesFoldersDevicesMissingAndOversizedFiles) {
  TempFolder dir;
  const std::string large = dir / "large.bin";
  writeWide(large, "");
  // Growing the file needs no data written; one byte over the limit is the smallest size that must
  // be refused.
  std::filesystem::resize_file(large, kMaxInputFileBytes + 1);
  const std::string justFits = dir / "fits.bin";
  writeWide(justFits, "");
  std::filesystem::resize_file(justFits, 1000);

  struct Case {
    std::string path;
    std::string reason;
  };
  // NUL opens without an error on Windows, so its refusal has to come from the kind of file, not
  // from a failed open.
  const std::vector<Case> cases = {
      {dir.path(), "Is a directory"},
      {dir / "missing.lst", "No such file or directory"},
      {"NUL", "Not a regular file: it is a character device."},
      {large, "The file is larger than 64 MiB, more than any channel list or firmware image can be."},
  };
  for (const Case& c : cases) {
    // The preset text shows that a refused read leaves the caller's string as it was.
    std::string bytes = "untouched";
    FileResult result = readWholeFile(c.path, bytes);
    EXPECT_FALSE(result.ok) << c.path;
    EXPECT_EQ(result.reason, c.reason) << c.path;
    EXPECT_EQ(bytes, "untouched") << c.path;
  }
  // A file grown the same way but within the limit reads fine, so the refusal of the large one is
  // down to its size.
  std::string bytes;
  ASSERT_TRUE(readWholeFile(justFits, bytes).ok);
  EXPECT_EQ(bytes.size(), 1000u);
}

TEST(WindowsFiles, NamesThatAreNotUtf8AreRefused) {
  TempFolder dir;
  std::string bytes;
  // The byte 0xFF occurs nowhere in valid UTF-8. The empty folder at the end shows that no file
  // was made under a substitute name either.
  EXPECT_FALSE(readWholeFile(dir / "bad\xff.lst", bytes).ok);
  EXPECT_FALSE(replaceFileContents(dir / "bad\xff.lst", "x").ok);
  EXPECT_TRUE(namesIn(dir.path()).empty());
}

}  // namespace
}  // namespace quilltest
