/*
 * Checks that setting one key in an INI text leaves all other bytes as they were, first on strings
 * and then through files on disk. The string cases compare the whole text, so a lost comment,
 * blank line or line end shows. The file tests add creation, replacement and the two failures that
 * must come back with a reason.
 */
#include "ini_settings.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "temp_folder.h"
#include "test_files.h"

namespace quilltest {
namespace {

using namespace quill;

struct IniCase {
  const char* name;
  const char* before;
  const char* after;
};

// Line ends come from the text itself; only the empty text, which has none to copy, gets \r\n.
// "[Other]\nx=1" first has its last line ended and then gets the section, while a key replaced on
// an unended last line stays unended.
const IniCase kCases[] = {
    {"empty file gets section and key", "", "[PIC]\r\nCOMport=COM3\r\n"},
    {"key replaced, everything else kept",
     "; tool settings\n[Main]\nlang=en\n\n[PIC]\nbaud=115200\nCOMport=COM1\nother=1\n[Z]\nCOMport=COM9\n",
     "; tool settings\n[Main]\nlang=en\n\n[PIC]\nbaud=115200\nCOMport=COM3\nother=1\n[Z]\nCOMport=COM9\n"},
    {"section and key match without case, key keeps its spelling",
     "[pic]\r\n  comPORT = COM12 \r\n", "[pic]\r\n  comPORT=COM3\r\n"},
    {"missing key goes after the section's last line, before blank lines",
     "[PIC]\r\nbaud=9600\r\n\r\n[Other]\r\nx=1\r\n", "[PIC]\r\nbaud=9600\r\nCOMport=COM3\r\n\r\n[Other]\r\nx=1\r\n"},
    {"missing section appended with the file's own line end",
     "[Other]\nx=1\n", "[Other]\nx=1\n[PIC]\nCOMport=COM3\n"},
    {"last line without line end", "[Other]\nx=1", "[Other]\nx=1\n[PIC]\nCOMport=COM3\n"},
    {"key on a last line without line end", "[PIC]\nCOMport=COM1", "[PIC]\nCOMport=COM3"},
    {"comment that looks like the key stays", "[PIC]\n;COMport=COM1\n", "[PIC]\n;COMport=COM1\nCOMport=COM3\n"},
    {"only the first matching section and key change",
     "[PIC]\nCOMport=COM1\nCOMport=COM2\n[PIC]\nCOMport=COM4\n",
     "[PIC]\nCOMport=COM3\nCOMport=COM2\n[PIC]\nCOMport=COM4\n"},
    {"byte order mark and blanks in the section name", "\xEF\xBB\xBF[ PIC ]\nCOMport=COM1\n",
     "\xEF\xBB\xBF[ PIC ]\nCOMport=COM3\n"},
    {"header line is not a key of the previous section", "[A]\n[PIC]\n", "[A]\n[PIC]\nCOMport=COM3\n"},
};

TEST(IniSettings, SetsOneKeyAndKeepsTheRest) {
  for (const IniCase& c : kCases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(setIniValue(c.before, "PIC", "COMport", "COM3"), c.after);
    std::string value;
    // Reading back with other capitals shows that lookup ignores case too, and that it stops at
    // the first match: one case still holds COM2 and COM4 further down.
    ASSERT_TRUE(getIniValue(c.after, "pic", "COMPORT", &value));
    EXPECT_EQ(value, "COM3");
  }
}

TEST(IniSettings, FileIsCreatedOrUpdatedInPlaceOfTheOld) {
  TempFolder dir;
  const std::string path = dir.path() + "/tinybld.ini";
  quill::Message error;
  ASSERT_TRUE(writeIniValue(path, "PIC", "COMport", "COM4", &error)) << error.english();
  EXPECT_EQ(readFile(path), "[PIC]\r\nCOMport=COM4\r\n");
  writeFile(path, "[Main]\r\nx=1\r\n[PIC]\r\nCOMport=COM1\r\n");
  ASSERT_TRUE(writeIniValue(path, "PIC", "COMport", "COM2", &error)) << error.english();
  EXPECT_EQ(readFile(path), "[Main]\r\nx=1\r\n[PIC]\r\nCOMport=COM2\r\n");
}

TEST(IniSettings, UnwritableFolderFailsWithAReasonAndKeepsTheFile) {
  if (geteuid() == 0) GTEST_SKIP() << "root writes into read-only folders";
  TempFolder dir;
  const std::string path = dir.path() + "/tinybld.ini";
  writeFile(path, "[PIC]\nCOMport=COM1\n");
  // The folder loses its write permission, not the file, so the call fails only if saving needs to
  // change the folder's entries.
  chmod(dir.path().c_str(), 0500);
  quill::Message error;
  EXPECT_FALSE(writeIniValue(path, "PIC", "COMport", "COM2", &error));
  EXPECT_FALSE(error.empty());
  // Write permission has to return before the file in the folder can be deleted.
  chmod(dir.path().c_str(), 0700);
  EXPECT_EQ(readFile(path), "[PIC]\nCOMport=COM1\n");
}

TEST(IniSettings, PathThatIsAFolderFailsWithAReason) {
  TempFolder dir;
  quill::Message error;
  EXPECT_FALSE(writeIniValue(dir.path(), "PIC", "COMport", "COM2", &error));
  EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace quilltest
